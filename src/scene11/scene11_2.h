// The picture on the wall: it swings aside onto a small box with a hex bolt.
#pragma once

#include "frame/Scene.h"

namespace scene11 {

class scene11_2 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();
  void onClickZone();
};

}  // namespace scene11
