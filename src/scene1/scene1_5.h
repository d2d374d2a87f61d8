// The piggy bank up close: whole, then broken, with what it held.
#pragma once

#include "frame/Scene.h"

namespace scene1 {

class scene1_5 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt2();
  void onIt1();
};

}  // namespace scene1
