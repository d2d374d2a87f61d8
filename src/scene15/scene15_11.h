// The bookcase up close: it slides aside once the keycard is in its reader.
#pragma once

#include "frame/Scene.h"

namespace scene15 {

class scene15_11 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();
};

}  // namespace scene15
