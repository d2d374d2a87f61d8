// The little box on the desk, four dials; a battery lies inside.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene8 {

class scene8_13 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt7();  // the battery
  lockout::DialGroup lock;
};

}  // namespace scene8
