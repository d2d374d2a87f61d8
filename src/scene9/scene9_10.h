// The wall cabinet, shut, with the socket of its crank.
#pragma once

#include "frame/Scene.h"

namespace scene9 {

class scene9_10 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();
};

}  // namespace scene9
