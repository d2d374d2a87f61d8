// The low cabinet's front panel, screwed shut.
#pragma once

#include "frame/Scene.h"

namespace scene4 {

class scene4_5 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();  // the open cabinet: inside
  void onIt2();  // the screwed panel: takes the screwdriver, item 3
};

}  // namespace scene4
