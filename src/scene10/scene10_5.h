// The oven: the baking dish and the block of ice go in, then six program
// buttons are pressed in the recipe's order; the ice melts off the key.
#pragma once

#include "frame/Scene.h"
#include "frame/SequencePad.h"

namespace scene10 {

class scene10_5 : public lockout::Scene {
 public:
  void setup() override;

  // The pad's lists: `passWords` the buttons of this attempt, `answers` the
  // recipe's order; both dropped once the oven has run.
  lockout::SequencePad pad;

 private:
  void onClickZone1();  // the rack: takes item 1, the dish
  void onClickZone2();  // above it: takes item 7, the ice
  void loadingTest();
  void onBaked();
  void onIt4();  // the key: item 8
};

}  // namespace scene10
