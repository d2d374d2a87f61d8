// The patch panel at the foot of the rack: the exit circuit's socket is empty.
#pragma once

#include "frame/Scene.h"

namespace scene14 {

class scene14_5 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone();  // the socket: item 7 connects the exit lock
};

}  // namespace scene14
