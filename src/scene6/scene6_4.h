// The cabinet's four cubbies: item slots holding items 2 to 5 in the wrong
// order. The right order swings the cabinet open.
#pragma once

#include <array>

#include "frame/ItemSlot.h"
#include "frame/Scene.h"

namespace scene6 {

class scene6_4 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onChange();
  void onSolved();
  std::array<lockout::ItemSlot, 4> slots;
};

}  // namespace scene6
