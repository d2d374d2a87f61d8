// The safe's keypad: twelve keys that sink in as they are pressed.
#pragma once

#include "frame/Keypad.h"
#include "frame/Scene.h"

namespace scene2 {

class scene2_13 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  lockout::Keypad keypad;
};

}  // namespace scene2
