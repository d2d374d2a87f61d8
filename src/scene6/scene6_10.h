// Behind the hatch: the fuse box that powers the wall monitor.
#pragma once

#include "frame/Scene.h"

namespace scene6 {

class scene6_10 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
};

}  // namespace scene6
