// The supply cupboard, a view the room never leads to.
#pragma once

#include "frame/Scene.h"

namespace scene15 {

class scene15_14 : public lockout::Scene {
 public:
  void setup() override;
};

}  // namespace scene15
