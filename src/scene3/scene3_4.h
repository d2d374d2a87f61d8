// The patched wall with the water pipe running into it.
#pragma once

#include "frame/Scene.h"

namespace scene3 {

class scene3_4 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();  // the patch: the hammer breaks it once the water is off
  void onIt1();        // into the opening
};

}  // namespace scene3
