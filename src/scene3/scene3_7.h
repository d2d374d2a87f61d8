// The key box on the wall: it springs open when the panel's dials are set.
#pragma once

#include "frame/Scene.h"

namespace scene3 {

class scene3_7 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt2();  // the exit key
};

}  // namespace scene3
