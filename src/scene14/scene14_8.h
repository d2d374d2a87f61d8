// The exit door's lock: dark until its circuit is connected, then a card
// reader that takes the key card.
#pragma once

#include "frame/Scene.h"

namespace scene14 {

class scene14_8 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();  // the card reader
};

}  // namespace scene14
