// The wall shelf: an empty photo frame and the little dial box.
#pragma once

#include "frame/Scene.h"

namespace scene13 {

class scene13_10 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();  // the empty frame: takes the photo, item 6
  void onIt4();  // the dial box
};

}  // namespace scene13
