// Inside the low cabinet: a carton, the lamp's bulb and the blue key.
#pragma once

#include "frame/Scene.h"

namespace scene4 {

class scene4_7 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt2();  // the carton, opened once
  void onIt3();  // the bulb: item 4
  void onIt4();  // the blue key: item 5
};

}  // namespace scene4
