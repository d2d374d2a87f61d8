// The security office seen whole: seven ways into its corners (one of them
// turns round to the far wall), the bookcase whose books give the box's
// colours, and mirror pieces for the bookcase passage and the opened locks.
#pragma once

#include "frame/Scene.h"

namespace scene15 {

class scene15_1 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onGoto(int scene);
};

}  // namespace scene15
