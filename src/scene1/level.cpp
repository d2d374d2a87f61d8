// Level 1, the tutorial office: ten views, one per scene index.
#include "frame/LevelDef.h"
#include "scene1/scene1_1.h"
#include "scene1/scene1_10.h"
#include "scene1/scene1_2.h"
#include "scene1/scene1_3.h"
#include "scene1/scene1_4.h"
#include "scene1/scene1_5.h"
#include "scene1/scene1_6.h"
#include "scene1/scene1_7.h"
#include "scene1/scene1_8.h"
#include "scene1/scene1_9.h"

namespace scene1 {

// Builds the level from its ten scenes in a fixed order. The position is the index the rooms use
// to reach each other, counted from 0: scene1_1 is 0 and scene1_10 is 9, so reordering the list
// would redirect those calls.
lockout::LevelDef level() {
  using lockout::make;
  return {.scenes = {make<scene1_1>(), make<scene1_2>(), make<scene1_3>(), make<scene1_4>(),
                     make<scene1_5>(), make<scene1_6>(), make<scene1_7>(), make<scene1_8>(),
                     make<scene1_9>(), make<scene1_10>()}};
}

}  // namespace scene1
