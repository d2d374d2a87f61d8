// Level 15, the security office: seventeen views, the last room of the game.
#include "frame/LevelDef.h"
#include "scene15/scene15_1.h"
#include "scene15/scene15_10.h"
#include "scene15/scene15_11.h"
#include "scene15/scene15_12.h"
#include "scene15/scene15_13.h"
#include "scene15/scene15_14.h"
#include "scene15/scene15_15.h"
#include "scene15/scene15_16.h"
#include "scene15/scene15_17.h"
#include "scene15/scene15_2.h"
#include "scene15/scene15_3.h"
#include "scene15/scene15_4.h"
#include "scene15/scene15_5.h"
#include "scene15/scene15_6.h"
#include "scene15/scene15_7.h"
#include "scene15/scene15_8.h"
#include "scene15/scene15_9.h"

namespace scene15 {

// A view's position in this list is the index, from 0, that scene(), showScene() and backScene
// use: scene15_1 is 0, the hub, and scene15_17 is 16. Inserting or reordering views shifts those
// numbers.
lockout::LevelDef level() {
  using lockout::make;
  // scene15_14 holds index 13 though no view leads there; without it scene15_15 would slip from 14
  // to 13 and showScene(14) would miss it.
  return {.scenes = {make<scene15_1>(), make<scene15_2>(), make<scene15_3>(), make<scene15_4>(),
                     make<scene15_5>(), make<scene15_6>(), make<scene15_7>(), make<scene15_8>(),
                     make<scene15_9>(), make<scene15_10>(), make<scene15_11>(), make<scene15_12>(),
                     make<scene15_13>(), make<scene15_14>(), make<scene15_15>(), make<scene15_16>(),
                     make<scene15_17>()}};
}

}  // namespace scene15
