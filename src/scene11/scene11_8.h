// The vent: a plate held by four screws, the hex bit (item 5) behind it.
#pragma once

#include "frame/Scene.h"
#include "frame/ToolGroup.h"

namespace scene11 {

class scene11_8 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onDone();
  void onIt6();
  lockout::ToolGroup screws;
};

}  // namespace scene11
