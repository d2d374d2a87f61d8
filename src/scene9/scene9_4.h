// The exit door: closed, its press shows the lock; open, it lets the player out.
#pragma once

#include "frame/Scene.h"

namespace scene9 {

class scene9_4 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onGotoWin();
};

}  // namespace scene9
