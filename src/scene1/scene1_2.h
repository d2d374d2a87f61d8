// The shelf with the numbered folders, above the cabinet.
#pragma once

#include "frame/Scene.h"

namespace scene1 {

class scene1_2 : public lockout::Scene {
 public:
  void setup() override;
  lockout::Kept<bool> flag{*this, true};  // the hint at the cabinet, until its door is opened

 private:
  void onGoto3();
};

}  // namespace scene1
