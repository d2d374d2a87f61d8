// Level 6, the office with the four cubbies: eleven views, one per scene index.
#include "frame/LevelDef.h"
#include "scene6/scene6_1.h"
#include "scene6/scene6_10.h"
#include "scene6/scene6_11.h"
#include "scene6/scene6_2.h"
#include "scene6/scene6_3.h"
#include "scene6/scene6_4.h"
#include "scene6/scene6_5.h"
#include "scene6/scene6_6.h"
#include "scene6/scene6_7.h"
#include "scene6/scene6_8.h"
#include "scene6/scene6_9.h"

namespace scene6 {

lockout::LevelDef level() {
  using lockout::make;
  return {.scenes = {make<scene6_1>(), make<scene6_2>(), make<scene6_3>(), make<scene6_4>(),
                     make<scene6_5>(), make<scene6_6>(), make<scene6_7>(), make<scene6_8>(),
                     make<scene6_9>(), make<scene6_10>(), make<scene6_11>()}};
}

}  // namespace scene6
