// The pneumatic tube station: its button sends a capsule down, and the
// valve key lies on the shelf beside it.
#pragma once

#include "frame/Scene.h"

namespace scene3 {

class scene3_5 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();  // the button
  void onIt2();        // the valve key
};

}  // namespace scene3
