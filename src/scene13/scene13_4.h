// The exit door up close: to its keypad while it is shut, out once it stands open.
#pragma once

#include "frame/Scene.h"

namespace scene13 {

class scene13_4 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
};

}  // namespace scene13
