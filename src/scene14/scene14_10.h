// The power box: an empty fuse holder, then a socket for the breaker lever.
#pragma once

#include "frame/Scene.h"

namespace scene14 {

class scene14_10 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt3();  // the fuse holder
  void onIt2();  // the lever socket: power comes back to the whole room
};

}  // namespace scene14
