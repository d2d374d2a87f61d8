// The bookshelf with its small safe, seen from a step back.
#pragma once

#include "frame/Scene.h"

namespace scene6 {

class scene6_7 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
};

}  // namespace scene6
