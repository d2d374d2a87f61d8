// The desk: lamp socket 6, and the little box of four dials seen from the chair.
#pragma once

#include "frame/Scene.h"

namespace scene8 {

class scene8_7 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone2();  // to the little box
};

}  // namespace scene8
