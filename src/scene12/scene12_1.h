// The room seen whole: the film and the card to cut, the balloon over the
// wall niche, the arrows to the close-ups and the exit door with its reader.
// The cutter (item 3) survives one cut and is used up by the second.
#pragma once

#include "frame/Counter.h"
#include "frame/Scene.h"

namespace scene12 {

class scene12_1 : public lockout::Scene {
 public:
  void setup() override;
  lockout::Counter knifeNum{*this, 2};

 private:
  void onCut();
  void onIt1();
  void onIt2();
  void onIt7();
  void onIt10();
  void onGoto7();
};

}  // namespace scene12
