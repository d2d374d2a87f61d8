// The toy racing car on its table: a wheel missing, no battery, a barrier
// across the road, and the console that opens the track.
#pragma once

#include "frame/Scene.h"

namespace scene13 {

class scene13_8 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();         // the bare axle: takes the wheel, item 5
  void onClickZone();   // the battery hatch: takes the battery, item 2
  void onClickZone1();  // the console: the sequence pad, then the track
};

}  // namespace scene13
