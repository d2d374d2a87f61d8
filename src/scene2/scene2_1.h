// The office seen whole: eight ways into the room's corners, and mirror
// pieces that follow the close-ups (the doors, the lamp, the cabinet's dials).
#pragma once

#include "frame/Scene.h"

namespace scene2 {

class scene2_1 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onGoto(int scene);
};

}  // namespace scene2
