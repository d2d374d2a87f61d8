// The grey cabinet: its cover, eight dials behind it, then the way down to the hatch.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene8 {

class scene8_9 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt19();  // the cover
  void onIt18();  // down to the hatch
  lockout::DialGroup lock;
};

}  // namespace scene8
