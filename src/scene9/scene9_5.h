// The desk drawer, locked with a small key; the crank lies inside.
#pragma once

#include "frame/Scene.h"

namespace scene9 {

class scene9_5 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();  // the locked drawer: takes the small key
  void onIt2();  // the crank
};

}  // namespace scene9
