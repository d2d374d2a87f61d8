// The box on the desk: the small key opens its lid, eight colour dials
// inside open its tray, and the tray holds the third meter.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene15 {

class scene15_5 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
  void onSolved();
  void onIt3();
  lockout::DialGroup dials;
};

}  // namespace scene15
