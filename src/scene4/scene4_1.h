// The storeroom office seen whole: six arrows, the exit door beside the
// padlocked cabinet, and mirror pieces that follow every close-up.
#pragma once

#include "frame/Scene.h"

namespace scene4 {

class scene4_1 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onGoto1();  // the low cabinet: its panel, or straight inside once it is off
  void onGoto2();
  void onGoto3();
  void onGoto4();
  void onGoto5();
  void onGoto6();
  void onGotoWin();
};

}  // namespace scene4
