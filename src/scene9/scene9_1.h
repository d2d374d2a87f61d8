// The hub: the archive room seen from the door, with its seven ways in and the pieces that show
// from afar what was opened elsewhere.
#pragma once

#include "frame/Scene.h"

namespace scene9 {

class scene9_1 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onGoto2();  // the wall cabinet: its crank socket, or the dial panel once it is open
};

}  // namespace scene9
