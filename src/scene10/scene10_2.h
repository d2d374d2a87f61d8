// The shelf above the counter, where the ink bottle stands.
#pragma once

#include "frame/Scene.h"

namespace scene10 {

class scene10_2 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();  // item 5
};

}  // namespace scene10
