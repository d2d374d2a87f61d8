// The second locker's lock, ringed in red: it takes the brass key.
#pragma once

#include "frame/Scene.h"

namespace scene11 {

class scene11_13 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
};

}  // namespace scene11
