// The keypad of the wall compartment: ten keys, each dark once pressed.
#pragma once

#include "frame/Keypad.h"
#include "frame/Scene.h"

namespace scene9 {

class scene9_7 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  lockout::Keypad keypad;
};

}  // namespace scene9
