// The tool cabinet: a door above with the wiring chart, a drawer below with
// the hammer.
#pragma once

#include "frame/Scene.h"

namespace scene3 {

class scene3_6 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone1();  // the door
  void onClickZone2();  // the drawer: gives the hammer
};

}  // namespace scene3
