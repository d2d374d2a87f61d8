// The strongbox on the desk: five number dials guard the exit's key.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene7 {

class scene7_2 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  void onIt8();  // the key inside: item 6
  lockout::DialGroup dials;
};

}  // namespace scene7
