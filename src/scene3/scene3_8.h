// The water main: its valve turns with the valve key.
#pragma once

#include "frame/Scene.h"

namespace scene3 {

class scene3_8 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();  // the valve: item 2 shuts the water off
};

}  // namespace scene3
