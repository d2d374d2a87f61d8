// The lamp socket on the back of the bookcase, which no way of the room leads to.
#pragma once

#include "frame/Scene.h"

namespace scene8 {

class scene8_14 : public lockout::Scene {
 public:
  void setup() override;

 private:
};

}  // namespace scene8
