// The exit door's lock, which takes the key card.
#pragma once

#include "frame/Scene.h"

namespace scene9 {

class scene9_3 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
};

}  // namespace scene9
