// The hub: the office seen from the door, with its twelve ways in and the pieces that show from
// afar what was opened elsewhere.
#pragma once

#include "frame/Scene.h"

namespace scene8 {

class scene8_1 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onGoto(lockout::Clip& arrow);
  void onIt5();  // the opened wall panel: to the display
};

}  // namespace scene8
