// The window corner: lamp socket 9, with the wall panel, the door light and the cabinet in view.
#pragma once

#include "frame/Scene.h"

namespace scene8 {

class scene8_10 : public lockout::Scene {
 public:
  void setup() override;

 private:
};

}  // namespace scene8
