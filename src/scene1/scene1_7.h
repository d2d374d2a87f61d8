// The box lock: three numeral dials.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene1 {

class scene1_7 : public lockout::Scene {
 public:
  void setup() override;
  lockout::Kept<bool> flag{*this, true};  // the hint about the hammer, once

 private:
  void onSolved();
  lockout::DialGroup lock;
};

}  // namespace scene1
