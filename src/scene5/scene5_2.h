// The desk drawer: the eraser (item 4) and the small key (item 7) side by side.
#pragma once

#include "frame/Scene.h"

namespace scene5 {

class scene5_2 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();
  void onClickZone();
};

}  // namespace scene5
