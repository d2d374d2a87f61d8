// The fuse box beside the door: two fuses power its four dice dials, and the
// dials set right open the door.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene10 {

class scene10_7 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();  // the sockets: take items 9 and 10
  void onSolved();
  lockout::DialGroup dials;
};

}  // namespace scene10
