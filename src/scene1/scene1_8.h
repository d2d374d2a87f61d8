// The piggy bank on the side table, seen from a step away.
#pragma once

#include "frame/Scene.h"

namespace scene1 {

class scene1_8 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
};

}  // namespace scene1
