// The slide projector: the mounted slide (item 6) goes into its slot and
// throws a picture on the screen, which can be looked at closely.
#pragma once

#include "frame/Scene.h"

namespace scene12 {

class scene12_7 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
  void onIt1();
};

}  // namespace scene12
