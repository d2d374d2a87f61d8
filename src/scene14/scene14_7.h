// The desk: a drawer, a locked cash box, and the notebook with the pad's
// chart; three sticky notes on the monitor.
#pragma once

#include "frame/Scene.h"

namespace scene14 {

class scene14_7 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt2();        // the drawer
  void onIt3();        // the empty frame
  void onIt4();        // a scrap of the photo
  void onIt6();        // the cash box: the small key opens it
  void onIt7();        // a scrap of the photo, in the box
  void onClickZone();  // the notebook
};

}  // namespace scene14
