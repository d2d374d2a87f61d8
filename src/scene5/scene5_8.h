// The corner by the bookcase with an empty watering can (item 1).
#pragma once

#include "frame/Scene.h"

namespace scene5 {

class scene5_8 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();
};

}  // namespace scene5
