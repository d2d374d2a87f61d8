// The exit door and its card lock.
#pragma once

#include "frame/Scene.h"

namespace scene1 {

class scene1_9 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
};

}  // namespace scene1
