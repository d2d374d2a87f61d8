// The card printer: a blank card in its tray and a full cartridge in its bay;
// its button then loads the ink at the first press and prints at the second.
#pragma once

#include "frame/Scene.h"

namespace scene10 {

class scene10_10 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();   // the tray: takes item 2, the blank card
  void onClickZone1();  // the bay: takes item 6, the full cartridge
  void onInkLoaded();
  void onPrinted();
  void onIt2();  // the printed key card: item 3
};

}  // namespace scene10
