// The desk drawer: the brass key opens it; inside lie the moon token and a
// note.
#pragma once

#include "frame/Scene.h"

namespace scene15 {

class scene15_2 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
  void onIt2();
};

}  // namespace scene15
