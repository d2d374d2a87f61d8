// The shelf with the battery (item 6).
#pragma once

#include "frame/Scene.h"

namespace scene11 {

class scene11_6 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();
};

}  // namespace scene11
