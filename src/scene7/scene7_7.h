// The wall locker: its glass door opens when the desk's sliders are set, and
// the red wind-up car stands inside.
#pragma once

#include "frame/Scene.h"

namespace scene7 {

class scene7_7 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();  // the car: item 2
};

}  // namespace scene7
