// The control panel: four switches, then four arrow dials behind them,
// and the button of the camera monitor.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene15 {

class scene15_9 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSwitchesSet();
  void onArrowsSet();
  void onClickZone();
  lockout::DialGroup switches;
  lockout::DialGroup arrows;
};

}  // namespace scene15
