// The exit keypad beside the door: ten keys that light when pressed.
#pragma once

#include "frame/Keypad.h"
#include "frame/Scene.h"

namespace scene8 {

class scene8_12 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  lockout::Keypad keypad;
};

}  // namespace scene8
