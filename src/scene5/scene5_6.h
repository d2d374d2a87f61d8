// The cabinet: the brass key (item 6) opens its door; behind it four symbol
// dials guard a box with the padlock key (item 8).
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene5 {

class scene5_6 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt2();
  void onIt8();
  void onDialsSolved();
  lockout::DialGroup dials;
};

}  // namespace scene5
