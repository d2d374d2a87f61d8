// Level 2, the office with the ultraviolet lamp: fourteen views, three of
// them plain pictures.
#include "frame/LevelDef.h"
#include "scene2/scene2_1.h"
#include "scene2/scene2_10.h"
#include "scene2/scene2_11.h"
#include "scene2/scene2_12.h"
#include "scene2/scene2_13.h"
#include "scene2/scene2_2.h"
#include "scene2/scene2_3.h"
#include "scene2/scene2_5.h"
#include "scene2/scene2_7.h"
#include "scene2/scene2_8.h"
#include "scene2/scene2_9.h"

namespace scene2 {

lockout::LevelDef level() {
  using lockout::make;
  using lockout::picture;
  return {.scenes = {make<scene2_1>(), make<scene2_2>(), make<scene2_3>(), picture(),
                     make<scene2_5>(), picture(), make<scene2_7>(), make<scene2_8>(),
                     make<scene2_9>(), make<scene2_10>(), make<scene2_11>(), make<scene2_12>(),
                     make<scene2_13>(), picture()}};
}

}  // namespace scene2
