// The box on the shelf; the colour filter lies inside.
#pragma once

#include "frame/Scene.h"

namespace scene9 {

class scene9_11 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();  // the box's lock
  void onIt3();        // the colour filter
};

}  // namespace scene9
