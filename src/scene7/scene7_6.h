// The exit door's lock, which the strongbox's key opens.
#pragma once

#include "frame/Scene.h"

namespace scene7 {

class scene7_6 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();  // the keyhole: takes item 6
};

}  // namespace scene7
