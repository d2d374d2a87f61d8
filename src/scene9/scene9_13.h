// The wall compartment: its closed door leads to the keypad; the small key and the slide frame lie
// inside.
#pragma once

#include "frame/Scene.h"

namespace scene9 {

class scene9_13 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();  // the closed door: to the keypad
  void onIt3();  // the small key
  void onIt4();  // the slide frame
};

}  // namespace scene9
