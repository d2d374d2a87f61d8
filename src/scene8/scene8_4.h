// The wall panel's lock, which takes the small key.
#pragma once

#include "frame/Scene.h"

namespace scene8 {

class scene8_4 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
  void onDisplayWayIn();
};

}  // namespace scene8
