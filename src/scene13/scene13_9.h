// The fuse box: an empty socket, and a manual hanging beside it.
#pragma once

#include "frame/Scene.h"

namespace scene13 {

class scene13_9 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onClickZone1();  // the manual
  void onClickZone2();  // the socket: takes the fuse holder, item 4; powered, the dial panel
  void onIt2();         // the fuse holder: takes the fuse, item 3
};

}  // namespace scene13
