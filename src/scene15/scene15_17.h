// The far wall of the office: the token pedestal with its two slots, the
// card reader, the meter machine and the control panel, with the meter
// chart on the wall.
#pragma once

#include "frame/Scene.h"
#include "frame/SlotGroup.h"

namespace scene15 {

class scene15_17 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onTokensPlaced();
  void onClickZone4();
  lockout::SlotGroup pedestal;
};

}  // namespace scene15
