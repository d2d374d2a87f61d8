// The exit door's keypad: ten keys that hide as they are pressed.
#pragma once

#include "frame/Keypad.h"
#include "frame/Scene.h"

namespace scene13 {

class scene13_3 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  lockout::Keypad keypad;
};

}  // namespace scene13
