// Level 14, the security office with the four-order pad: thirteen views, the
// third a plain picture (the pad's chart in the notebook).
#include "frame/LevelDef.h"
#include "scene14/scene14_1.h"
#include "scene14/scene14_10.h"
#include "scene14/scene14_11.h"
#include "scene14/scene14_12.h"
#include "scene14/scene14_13.h"
#include "scene14/scene14_2.h"
#include "scene14/scene14_4.h"
#include "scene14/scene14_5.h"
#include "scene14/scene14_6.h"
#include "scene14/scene14_7.h"
#include "scene14/scene14_8.h"
#include "scene14/scene14_9.h"

namespace scene14 {

lockout::LevelDef level() {
  using lockout::make;
  using lockout::picture;
  return {.scenes = {make<scene14_1>(), make<scene14_2>(), picture(), make<scene14_4>(),
                     make<scene14_5>(), make<scene14_6>(), make<scene14_7>(), make<scene14_8>(),
                     make<scene14_9>(), make<scene14_10>(), make<scene14_11>(), make<scene14_12>(),
                     make<scene14_13>()}};
}

}  // namespace scene14
