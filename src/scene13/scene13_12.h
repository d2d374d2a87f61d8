// The fuse box's inner panel: twelve dials of four symbols each.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene13 {

class scene13_12 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  lockout::DialGroup dials;
};

}  // namespace scene13
