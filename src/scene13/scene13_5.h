// The little dial box from the shelf: four digit dials on its lid, a fuse inside.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene13 {

class scene13_5 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  void showOnShelf(lockout::Clip& dial);
  void onIt7();  // the fuse: item 3
  lockout::DialGroup dials;
};

}  // namespace scene13
