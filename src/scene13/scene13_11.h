// The light switches by the door, and what lies on the ledge below them.
#pragma once

#include "frame/Scene.h"

namespace scene13 {

class scene13_11 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt2();  // the left switch
  void onIt3();  // the right switch
  void onIt5();  // the photo: item 6
  void onIt6();  // the fuse holder: item 4
};

}  // namespace scene13
