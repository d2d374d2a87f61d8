// The exit door up close, locked.
#pragma once

#include "frame/Scene.h"

namespace scene4 {

class scene4_9 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();  // the lock: takes the door key, item 9
};

}  // namespace scene4
