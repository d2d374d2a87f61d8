// Level 12, the room with the counted tool: a hub, a projected slide and
// seven close-ups.
#include "frame/LevelDef.h"
#include "scene12/scene12_1.h"
#include "scene12/scene12_3.h"
#include "scene12/scene12_4.h"
#include "scene12/scene12_5.h"
#include "scene12/scene12_6.h"
#include "scene12/scene12_7.h"
#include "scene12/scene12_8.h"
#include "scene12/scene12_9.h"

namespace scene12 {

lockout::LevelDef level() {
  using lockout::make;
  using lockout::picture;
  return {.scenes = {make<scene12_1>(), picture(), make<scene12_3>(), make<scene12_4>(),
                     make<scene12_5>(), make<scene12_6>(), make<scene12_7>(), make<scene12_8>(),
                     make<scene12_9>()}};
}

}  // namespace scene12
