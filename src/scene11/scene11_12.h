// The exit door: shut until the third locker's inner lock is solved.
#pragma once

#include "frame/Scene.h"

namespace scene11 {

class scene11_12 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onGotoWin();
};

}  // namespace scene11
