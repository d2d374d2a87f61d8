// The side table: a cloth over the batteries, and the desk lamp's switch.
#pragma once

#include "frame/Scene.h"

namespace scene8 {

class scene8_8 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone1();  // the cloth
  void onClickZone2();  // the switch
  void onIt1();         // the batteries
};

}  // namespace scene8
