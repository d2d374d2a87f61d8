// The floor safe with its keypad lid, a stack of books on top; inside, the
// green key and a coin.
#pragma once

#include "frame/Scene.h"

namespace scene4 {

class scene4_4 : public lockout::Scene {
 public:
  void setup() override;

 private:
  void onIt1();  // the books, moved aside once
  void onIt3();  // the closed lid: to the keypad
  void onIt4();  // the green key: item 6
  void onIt5();  // the coin: item 7
};

}  // namespace scene4
