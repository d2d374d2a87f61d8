// The lock of the box on the shelf: four dials.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene9 {

class scene9_2 : public lockout::Scene {
 public:
  void setup() override;

 private:
  lockout::DialGroup lock;
};

}  // namespace scene9
