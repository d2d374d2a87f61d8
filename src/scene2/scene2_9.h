// Inside the open safe: the door key.
#pragma once

#include "frame/Scene.h"

namespace scene2 {

class scene2_9 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();
};

}  // namespace scene2
