// The three lockers: each door leads to its lock while it is shut and to what
// lies behind it afterwards.
#pragma once

#include "frame/Scene.h"

namespace scene11 {

class scene11_4 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onLocker(int locker);
};

}  // namespace scene11
