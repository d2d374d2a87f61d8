// The exit door's keypad: ten keys, four of them open the door.
#pragma once

#include "frame/Keypad.h"
#include "frame/Scene.h"

namespace scene6 {

class scene6_11 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  lockout::Keypad keypad;
};

}  // namespace scene6
