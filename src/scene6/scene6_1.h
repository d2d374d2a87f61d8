// The office seen whole: the exit door with its keypad, the desk, the bookshelf
// with its safe and the cabinet with four cubbies, and the mirror pieces that
// follow the close-ups.
#pragma once

#include "frame/Scene.h"

namespace scene6 {

class scene6_1 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onGoto(int target);
  void onGoto5();
  void onGotoWin();
};

}  // namespace scene6
