// The desk drawer, with the screwdriver (item 1).
#pragma once

#include "frame/Scene.h"

namespace scene6 {

class scene6_2 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();
};

}  // namespace scene6
