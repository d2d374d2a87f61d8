// Level 11, the office with the lamp panel: fifteen views, one per scene index.
#include "frame/LevelDef.h"
#include "scene11/scene11_1.h"
#include "scene11/scene11_10.h"
#include "scene11/scene11_11.h"
#include "scene11/scene11_12.h"
#include "scene11/scene11_13.h"
#include "scene11/scene11_14.h"
#include "scene11/scene11_15.h"
#include "scene11/scene11_2.h"
#include "scene11/scene11_3.h"
#include "scene11/scene11_4.h"
#include "scene11/scene11_5.h"
#include "scene11/scene11_6.h"
#include "scene11/scene11_7.h"
#include "scene11/scene11_8.h"
#include "scene11/scene11_9.h"

namespace scene11 {

lockout::LevelDef level() {
  using lockout::make;
  // A scene's index is one less than the number in its class name: showScene(10) in scene11_7
  // opens scene11_11, and the entry {12, "clickZone", 8} in scene11_4 pairs the lock in scene11_13
  // with the panel in scene11_9. Clue lists count the same way, so the order must hold.
  return {.scenes = {make<scene11_1>(), make<scene11_2>(), make<scene11_3>(), make<scene11_4>(),
                     make<scene11_5>(), make<scene11_6>(), make<scene11_7>(), make<scene11_8>(),
                     make<scene11_9>(), make<scene11_10>(), make<scene11_11>(), make<scene11_12>(),
                     make<scene11_13>(), make<scene11_14>(), make<scene11_15>()}};
}

}  // namespace scene11
