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

  bool flag = true;   // the welcome bubble
  bool flag1 = true;  // the hint at the shelf
  bool flag2 = true;  // the hint at the piggy bank, until it is broken
  bool flag3 = true;  // the hint at the wall, until the calendar is down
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
