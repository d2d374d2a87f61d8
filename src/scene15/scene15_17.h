// The far wall of the office: the token pedestal with its two slots, the
// card reader, the meter machine and the control panel, with the meter
// chart on the wall.
#pragma once

#include "frame/ItemSlot.h"
#include "frame/Scene.h"

namespace scene15 {

class scene15_17 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSlotChanged();
  void onClickZone4();
  lockout::ItemSlot sun;
  lockout::ItemSlot moon;
};

}  // namespace scene15
