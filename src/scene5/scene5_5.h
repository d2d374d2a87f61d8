// The panel: four screws hold a plate over three number dials; set to the
// calendar's circled days they open the compartment with the brass key (item 6).
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"
#include "frame/ToolGroup.h"

namespace scene5 {

class scene5_5 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onScrewsOut();
  void onDialsSolved();
  void onIt11();
  lockout::ToolGroup screws;
  lockout::DialGroup dials;
};

}  // namespace scene5
