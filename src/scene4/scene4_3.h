// The wall cabinet, chained shut by three padlocks of three colours; behind
// its doors hangs the key of the exit door.
#pragma once

#include "frame/Scene.h"

namespace scene4 {

class scene4_3 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onLock(lockout::Clip& lock);
  void checkLocks();
  void onIt4();  // the door key: item 9
};

}  // namespace scene4
