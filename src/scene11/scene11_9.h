// The second locker's lamp panel: six dials, each with its lamp.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene11 {

class scene11_9 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  lockout::DialGroup panel;
};

}  // namespace scene11
