// Level 3, the maintenance room with the patched wall: nine views.
#include "frame/LevelDef.h"
#include "scene3/scene3_1.h"
#include "scene3/scene3_2.h"
#include "scene3/scene3_3.h"
#include "scene3/scene3_4.h"
#include "scene3/scene3_5.h"
#include "scene3/scene3_6.h"
#include "scene3/scene3_7.h"
#include "scene3/scene3_8.h"
#include "scene3/scene3_9.h"

namespace scene3 {

lockout::LevelDef level() {
  using lockout::make;
  return {.scenes = {make<scene3_1>(), make<scene3_2>(), make<scene3_3>(), make<scene3_4>(),
                     make<scene3_5>(), make<scene3_6>(), make<scene3_7>(), make<scene3_8>(),
                     make<scene3_9>()}};
}

}  // namespace scene3
