// The wall niche the balloon hid, with the small fuse-box key (item 8).
#pragma once

#include "frame/Scene.h"

namespace scene12 {

class scene12_8 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();
};

}  // namespace scene12
