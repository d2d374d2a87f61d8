// The level meter: with the battery (item 9) in, its four sliders swing up
// and down; set to the wall chart's bars they slide the cover off the knob
// (item 10).
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene12 {

class scene12_5 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void showSlider(lockout::Clip& slider);
  void onClickZone();
  void onSolved();
  void onIt7();
  lockout::DialGroup sliders;
};

}  // namespace scene12
