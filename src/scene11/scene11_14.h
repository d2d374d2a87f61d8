// The battery box on the desk: a battery opens it on the silver key (item 1).
#pragma once

#include "frame/Scene.h"

namespace scene11 {

class scene11_14 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
  void onIt1();
};

}  // namespace scene11
