// The floor safe: four dials; the key card lies inside.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene9 {

class scene9_8 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt7();  // the key card
  lockout::DialGroup lock;
};

}  // namespace scene9
