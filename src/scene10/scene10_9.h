// The glass case with a card reader: the printed card opens it, and the blue
// fuse on show inside can be taken.
#pragma once

#include "frame/Scene.h"

namespace scene10 {

class scene10_9 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();  // the glass door: takes item 3, the key card
  void onIt3();  // the blue fuse: item 10
};

}  // namespace scene10
