// The slide projector: with its bulb in, it throws the strongbox's code on
// the screen.
#pragma once

#include "frame/Scene.h"

namespace scene7 {

class scene7_5 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();  // the lamp hatch: takes item 4
};

}  // namespace scene7
