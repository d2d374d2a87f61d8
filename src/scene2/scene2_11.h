// The exit door from the room: closed until its lock is opened.
#pragma once

#include "frame/Scene.h"

namespace scene2 {

class scene2_11 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
  void onGotoWin();
};

}  // namespace scene2
