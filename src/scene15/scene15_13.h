// The console with three knob sockets; the small key lies on it, and a
// lid that the three knobs open covers the brass key.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene15 {

class scene15_13 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt7();
  void place(const char* zone, const char* dial);
  void onClickZone1();
  void onClickZone2();
  void onClickZone3();
  void onSolved();
  void onIt5();
  lockout::DialGroup knobs;
};

}  // namespace scene15
