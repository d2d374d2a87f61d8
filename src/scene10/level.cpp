// Level 10, the office kitchenette: a hub and nine close-ups.
#include "frame/LevelDef.h"
#include "scene10/scene10_1.h"
#include "scene10/scene10_10.h"
#include "scene10/scene10_2.h"
#include "scene10/scene10_3.h"
#include "scene10/scene10_4.h"
#include "scene10/scene10_5.h"
#include "scene10/scene10_6.h"
#include "scene10/scene10_7.h"
#include "scene10/scene10_8.h"
#include "scene10/scene10_9.h"

namespace scene10 {

lockout::LevelDef level() {
  using lockout::make;
  // The place in this list is the scene's index, counted from zero: scene(0) is the hub scene10_1,
  // and showScene(5) shows scene10_6. Moving an entry would misdirect the hub's table and the
  // close-ups' clue lists.
  return {.scenes = {make<scene10_1>(), make<scene10_2>(), make<scene10_3>(), make<scene10_4>(),
                     make<scene10_5>(), make<scene10_6>(), make<scene10_7>(), make<scene10_8>(),
                     make<scene10_9>(), make<scene10_10>()}};
}

}  // namespace scene10
