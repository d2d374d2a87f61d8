// The exit door up close: its lock takes the key.
#pragma once

#include "frame/Scene.h"

namespace scene3 {

class scene3_3 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();  // the lock: item 4 opens the door
};

}  // namespace scene3
