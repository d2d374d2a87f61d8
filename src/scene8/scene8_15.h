// The waste-paper basket; bulb 2 lies in it.
#pragma once

#include "frame/Scene.h"

namespace scene8 {

class scene8_15 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();  // bulb 2
};

}  // namespace scene8
