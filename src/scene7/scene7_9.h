// The designer's desk: four sliders that swing up and down, a drawer and a
// cabinet they and the arrow board open, the robot toy, and the strongbox.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene7 {

class scene7_9 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  void onClickZone();  // to the strongbox
  void pickup(const char* piece, int item, int step, const char* inRoom);
  void showWay(lockout::Clip& slider);  // the knob's mark of the next step's way
  lockout::DialGroup sliders;
};

}  // namespace scene7
