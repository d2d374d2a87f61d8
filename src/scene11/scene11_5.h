// The first locker open, with the coin (item 2).
#pragma once

#include "frame/Scene.h"

namespace scene11 {

class scene11_5 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();
};

}  // namespace scene11
