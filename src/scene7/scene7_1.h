// The toy designer's office seen whole: seven ways into the close-ups, the
// exit behind the locked door, and mirror pieces that follow the close-ups.
#pragma once

#include "frame/Scene.h"

namespace scene7 {

class scene7_1 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onGotoWin();
};

}  // namespace scene7
