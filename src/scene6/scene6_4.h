// The cabinet's four cubbies: item slots holding items 2 to 5 in the wrong
// order. The right order swings the cabinet open.
#pragma once

#include "frame/Scene.h"
#include "frame/SlotGroup.h"

namespace scene6 {

class scene6_4 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void mirrorOnHub();
  void onSolved();
  lockout::SlotGroup cubbies;
};

}  // namespace scene6
