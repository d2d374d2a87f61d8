// The bare nail over the desk, where the team photo used to hang.
#pragma once

#include "frame/Scene.h"

namespace scene14 {

class scene14_13 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();  // the nail: the framed photo goes back up
};

}  // namespace scene14
