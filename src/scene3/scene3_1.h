// The maintenance room seen whole: seven ways into its corners, and the exit
// behind the closed door. Mirror pieces follow what the close-ups change.
#pragma once

#include "frame/Scene.h"

namespace scene3 {

class scene3_1 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onGoto3();    // the wall, or the opening once it is broken
  void onGotoWin();  // the exit, beneath the closed door's arrow
};

}  // namespace scene3
