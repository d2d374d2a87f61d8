// The wall cabinet: locked; behind its door a fuse and an empty ink cartridge.
#pragma once

#include "frame/Scene.h"

namespace scene10 {

class scene10_6 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();  // the door: takes item 8, the key
  void onIt2();  // the yellow fuse: item 9
  void onIt3();  // the empty cartridge: item 4
};

}  // namespace scene10
