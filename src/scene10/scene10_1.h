// The kitchenette seen whole: nine ways into the close-ups, mirror pieces
// that follow them, and the door, which opens once the fuse box is set.
#pragma once

#include "frame/Scene.h"

namespace scene10 {

class scene10_1 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onGotoWin();
};

}  // namespace scene10
