// The dish rack by the sink, with the baking dish.
#pragma once

#include "frame/Scene.h"

namespace scene10 {

class scene10_8 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();  // item 1
};

}  // namespace scene10
