// The hatch under the cabinet, which the eight dials open; the battery case lies in it.
#pragma once

#include "frame/Scene.h"

namespace scene8 {

class scene8_3 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();  // the battery case
};

}  // namespace scene8
