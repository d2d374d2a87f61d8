// The third locker's inner lock: four blue dials that open the exit door.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene11 {

class scene11_11 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  lockout::DialGroup lock;
};

}  // namespace scene11
