// The box with the numeral lock; the hammer lies inside.
#pragma once

#include "frame/Scene.h"

namespace scene1 {

class scene1_4 : public lockout::Scene {
 public:
  void setup() override;
  lockout::Kept<bool> flag{*this, true};  // the hint at the lock, until it is solved

 private:
  void onClickZone();
  void onIt3();
};

}  // namespace scene1
