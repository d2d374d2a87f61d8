// The whiteboard, scribbled over; the eraser (item 4) wipes the scribble off.
#pragma once

#include "frame/Scene.h"

namespace scene5 {

class scene5_3 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();
};

}  // namespace scene5
