// The drinks fridge: a block of ice with a key frozen inside.
#pragma once

#include "frame/Scene.h"

namespace scene10 {

class scene10_3 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();  // item 7
};

}  // namespace scene10
