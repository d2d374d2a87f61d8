// The recess behind the cabinet, with the fuse (item 6).
#pragma once

#include "frame/Scene.h"

namespace scene6 {

class scene6_5 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();
};

}  // namespace scene6
