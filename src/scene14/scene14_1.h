// The security office seen whole: eight ways into its corners, the small key
// on the floor, and the exit door, which wins once its lock is open. Most of
// the room's lamps and screens mirror what the close-ups change.
#pragma once

#include "frame/Scene.h"

namespace scene14 {

class scene14_1 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();    // the small key on the floor
  void onGoto4();  // the safe: its lock, or inside once it is open
  void onGoto7();  // the exit door: its lock, or out once it is open
};

}  // namespace scene14
