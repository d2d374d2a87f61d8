// The screwed wall panel above the cabinet, seen from a step back.
#pragma once

#include "frame/Scene.h"

namespace scene6 {

class scene6_3 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
};

}  // namespace scene6
