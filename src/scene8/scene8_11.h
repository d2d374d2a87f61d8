// The frosted display panel behind the wall: each lit lamp shows one half of
// what is written on it.
#pragma once

#include "frame/Scene.h"

namespace scene8 {

class scene8_11 : public lockout::Scene {
 public:
  void setup() override { hide({"it1", "it2"}); }
};

}  // namespace scene8
