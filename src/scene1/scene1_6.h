// The out-of-date calendar on the wall, and the key behind it.
#pragma once

#include "frame/Scene.h"

namespace scene1 {

class scene1_6 : public lockout::Scene {
 public:
  void setup() override;
  lockout::Kept<bool> flag{*this, true};  // the hint about the key, once

 private:
  void onIt1();
  void onIt2();
};

}  // namespace scene1
