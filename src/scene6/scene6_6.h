// Under the desk: a red button and the hatch in the wall behind it.
#pragma once

#include "frame/Scene.h"

namespace scene6 {

class scene6_6 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();
  void onClickZone();
  void onHatch();
};

}  // namespace scene6
