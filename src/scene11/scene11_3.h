// The wall safe: four green dials guard the brass key (item 7).
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene11 {

class scene11_3 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  void onIt5();
  lockout::DialGroup lock;
};

}  // namespace scene11
