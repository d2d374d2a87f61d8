// The wall safe: its keypad until the code is in, then its open inside.
#pragma once

#include "frame/Scene.h"

namespace scene2 {

class scene2_7 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
};

}  // namespace scene2
