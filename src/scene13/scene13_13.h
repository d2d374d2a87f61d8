// The console's sequence pad: seven symbol buttons and a lamp.
#pragma once

#include "frame/Scene.h"
#include "frame/SequencePad.h"

namespace scene13 {

class scene13_13 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  lockout::SequencePad pad;
};

}  // namespace scene13
