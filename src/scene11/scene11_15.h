// The vending machine: a coin drops the screwdriver (item 3) into its tray.
#pragma once

#include "frame/Scene.h"

namespace scene11 {

class scene11_15 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
  void onIt1();
};

}  // namespace scene11
