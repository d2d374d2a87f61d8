// The tutorial office seen whole: four arrows, the exit behind the closed
// door, and mirror pieces that follow the close-ups. Opens the welcome bubble.
#pragma once

#include <string>
#include <vector>

#include "frame/Scene.h"

namespace scene1 {

class scene1_1 : public lockout::Scene {
 public:
  void setup() override;

  lockout::Kept<bool> flag{*this, true};   // the welcome bubble
  lockout::Kept<bool> flag1{*this, true};  // the hint at the shelf
  lockout::Kept<bool> flag2{*this, true};  // the hint at the piggy bank, until it is broken
  lockout::Kept<bool> flag3{*this, true};  // the hint at the wall, until the calendar is down
  int language = 1;
  std::vector<std::string> messages;

 private:
  void onGoto1();
  void onGoto2();
  void onGoto3();
  void onGoto4();
  void onGotoWin();
};

}  // namespace scene1
