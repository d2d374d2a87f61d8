// The safe's lock: three number wheels framed red, green and blue.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene14 {

class scene14_2 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  lockout::DialGroup lock;
};

}  // namespace scene14
