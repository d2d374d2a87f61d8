// The room seen whole: nine arrows to the close-ups, the chained exit door,
// and mirror pieces that follow what the close-ups change.
#pragma once

#include "frame/Scene.h"

namespace scene5 {

class scene5_1 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onGotoWin();
};

}  // namespace scene5
