// The lock of the exit door, opened with the key from the safe.
#pragma once

#include "frame/Scene.h"

namespace scene2 {

class scene2_5 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
};

}  // namespace scene2
