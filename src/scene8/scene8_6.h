// The wall safe of six dials; the small key lies behind the big one.
#pragma once

#include "frame/Dials.h"
#include "frame/Scene.h"

namespace scene8 {

class scene8_6 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt7();  // the small key
  lockout::DialGroup lock;
};

}  // namespace scene8
