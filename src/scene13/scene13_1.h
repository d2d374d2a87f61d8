// The garage office seen whole: the exit door, the light switches, the fuse
// box, the shelf, the toy racing car, the wastebasket and the padlocked
// sideboard; mirror pieces follow every close-up.
#pragma once

#include "frame/Scene.h"

namespace scene13 {

class scene13_1 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone2();  // the little key on the floor: item 1
  void onClickZone1();  // the battery in its charger: item 2
  void onIt6();         // the sideboard's padlock: takes item 1
};

}  // namespace scene13
