// The dry office plant; watered from the filled can (item 3), it blooms.
#pragma once

#include "frame/Scene.h"

namespace scene5 {

class scene5_9 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
};

}  // namespace scene5
