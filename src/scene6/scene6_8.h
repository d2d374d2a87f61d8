// The safe's lock: three dials of dice faces.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene6 {

class scene6_8 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  lockout::DialGroup lock;
};

}  // namespace scene6
