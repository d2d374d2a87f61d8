// Level 13, the garage office: sixteen views, one per scene index.
#include "frame/LevelDef.h"
#include "frame/Scene.h"
#include "scene13/scene13_1.h"
#include "scene13/scene13_10.h"
#include "scene13/scene13_11.h"
#include "scene13/scene13_12.h"
#include "scene13/scene13_13.h"
#include "scene13/scene13_2.h"
#include "scene13/scene13_3.h"
#include "scene13/scene13_4.h"
#include "scene13/scene13_5.h"
#include "scene13/scene13_6.h"
#include "scene13/scene13_8.h"
#include "scene13/scene13_9.h"

namespace scene13 {

lockout::LevelDef level() {
  using lockout::make;
  using lockout::picture;
  // Index 6, the fuse box's manual, is a picture with nothing to set up; the
  // three papers of the sideboard (13 to 15) never change and are cached.
  return {.scenes = {make<scene13_1>(), make<scene13_2>(), make<scene13_3>(), make<scene13_4>(),
                     make<scene13_5>(), make<scene13_6>(), make<lockout::Scene>(),
                     make<scene13_8>(), make<scene13_9>(), make<scene13_10>(), make<scene13_11>(),
                     make<scene13_12>(), make<scene13_13>(), picture(), picture(), picture()}};
}

}  // namespace scene13
