// The wall pad: nine buttons pressed in four orders, one after another; a
// lamp lights for each order done. Wrong presses only restart the order.
#pragma once

#include "frame/Scene.h"
#include "frame/SequencePad.h"

namespace scene14 {

class scene14_11 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onStage(int stagesLeft);
  void onSolved();
  lockout::SequencePad pad;
};

}  // namespace scene14
