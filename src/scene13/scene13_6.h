// The wastebasket: a toy car's wheel among the papers.
#pragma once

#include "frame/Scene.h"

namespace scene13 {

class scene13_6 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();  // the wheel: item 5
};

}  // namespace scene13
