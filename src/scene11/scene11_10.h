// The first locker's lock, ringed in blue: it takes the silver key.
#pragma once

#include "frame/Scene.h"

namespace scene11 {

class scene11_10 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
};

}  // namespace scene11
