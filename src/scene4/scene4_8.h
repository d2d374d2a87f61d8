// The safe's keypad: nine keys that hide as they are pressed.
#pragma once

#include "frame/Keypad.h"
#include "frame/Scene.h"

namespace scene4 {

class scene4_8 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  lockout::Keypad keypad;
};

}  // namespace scene4
