// Inside the safe: a fuse and a breaker lever.
#pragma once

#include "frame/Scene.h"

namespace scene14 {

class scene14_6 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();  // the fuse
  void onIt2();  // the lever
};

}  // namespace scene14
