// The dial panel inside the wall cabinet: eleven dials over a screwdriver.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene9 {

class scene9_12 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt13();  // the screwdriver
  lockout::DialGroup panel;
};

}  // namespace scene9
