// The wall panel up close: four screws, then an eleven-key keypad behind the
// cover.
#pragma once

#include "frame/Keypad.h"
#include "frame/Scene.h"

namespace scene6 {

class scene6_9 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
  void onSolved();
  lockout::Keypad keypad;
};

}  // namespace scene6
