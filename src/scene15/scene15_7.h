// The way out behind the bookcase: a shutter to raise, then the door,
// which opens on one press and lets the player out on the next.
#pragma once

#include "frame/Scene.h"

namespace scene15 {

class scene15_7 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();
  void onClickZone();
};

}  // namespace scene15
