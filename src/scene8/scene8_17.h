// The exit door, with the way to its keypad.
#pragma once

#include "frame/Scene.h"

namespace scene8 {

class scene8_17 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();  // to the keypad
  void onGotoWin();
};

}  // namespace scene8
