// The tall cabinet: nine number wheels, each turned by the press area over
// it; solved, the compartment below opens on the key card and the cable.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene14 {

class scene14_4 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onSolved();
  void onClickZone10();  // the open compartment: the key card and the cable
  lockout::DialGroup wheels;
};

}  // namespace scene14
