// The counter drawer: shut, it opens at a press and holds a blank card.
#pragma once

#include "frame/Scene.h"

namespace scene10 {

class scene10_4 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();  // the drawer front
  void onIt2();  // the blank card: item 2
};

}  // namespace scene10
