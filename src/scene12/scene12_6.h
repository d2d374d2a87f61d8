// The arrow box: a pushpin (item 7) in its cork strip; three arrow knobs, one
// missing (item 10), then three number dials; behind glass the drawer key
// (item 11).
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"
#include "frame/TileBoard.h"

namespace scene12 {

class scene12_6 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt2();
  void onClickZone();
  void onKnobsSolved();
  void onDialsSolved();
  void onIt12();
  lockout::TileBoard knobs;
  lockout::DialGroup dials;
};

}  // namespace scene12
