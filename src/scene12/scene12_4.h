// The exit door's card reader; the key card (item 12) turns it green.
#pragma once

#include "frame/Scene.h"

namespace scene12 {

class scene12_4 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
};

}  // namespace scene12
