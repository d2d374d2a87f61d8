// The drawer cabinet: the cutter (item 3) lies on top; the drawer key
// (item 11) opens the drawer with the key card (item 12).
#pragma once

#include "frame/Scene.h"

namespace scene12 {

class scene12_9 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();
  void onClickZone();
  void onIt4();
};

}  // namespace scene12
