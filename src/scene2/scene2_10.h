// The low cabinet by the door: two batteries on top and a drawer held
// by four coloured shape dials, which the hub's picture of the cabinet copies.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene2 {

class scene2_10 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone1();
  void onClickZone2();
  void onSolved();
  void onIt7();
  lockout::DialGroup lock;
};

}  // namespace scene2
