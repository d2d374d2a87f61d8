// Level 4, the storeroom office: nine views, one per scene index.
#include "frame/LevelDef.h"
#include "scene4/scene4_1.h"
#include "scene4/scene4_2.h"
#include "scene4/scene4_3.h"
#include "scene4/scene4_4.h"
#include "scene4/scene4_5.h"
#include "scene4/scene4_6.h"
#include "scene4/scene4_7.h"
#include "scene4/scene4_8.h"
#include "scene4/scene4_9.h"

namespace scene4 {

lockout::LevelDef level() {
  using lockout::make;
  return {.scenes = {make<scene4_1>(), make<scene4_2>(), make<scene4_3>(), make<scene4_4>(),
                     make<scene4_5>(), make<scene4_6>(), make<scene4_7>(), make<scene4_8>(),
                     make<scene4_9>()}};
}

}  // namespace scene4
