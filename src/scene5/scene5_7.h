// The water cooler's shelf with a full bottle of water (item 2).
#pragma once

#include "frame/Scene.h"

namespace scene5 {

class scene5_7 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();
};

}  // namespace scene5
