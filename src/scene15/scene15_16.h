// The keycard reader: the card lights the room's way out.
#pragma once

#include "frame/Scene.h"

namespace scene15 {

class scene15_16 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
};

}  // namespace scene15
