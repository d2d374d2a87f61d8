// The security panel: four dials under a screwed-on cover plate.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene3 {

class scene3_9 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();  // the cover plate: the screwdriver takes it off
  void onSolved();
  lockout::DialGroup dials;
};

}  // namespace scene3
