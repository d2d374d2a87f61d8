// The dice panel of the wall box: four dice dials that unlock the lamp.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene2 {

class scene2_3 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  void showInRoom(lockout::Clip& die);
  lockout::DialGroup dice;
};

}  // namespace scene2
