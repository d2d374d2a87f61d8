// The padlock on the exit door's chain; the padlock key (item 8) opens it.
#pragma once

#include "frame/Scene.h"

namespace scene5 {

class scene5_10 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
};

}  // namespace scene5
