// The wall with the calendar and the box.
#pragma once

#include "frame/Scene.h"

namespace scene1 {

class scene1_10 : public lockout::Scene {
 public:
  void setup() override;
  lockout::Kept<bool> flag{*this, true};  // the hint at the calendar, until it is taken down

 private:
  void onClickZone1();
  void onClickZone2();
};

}  // namespace scene1
