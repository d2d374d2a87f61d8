// Level 5, the room of screws and two dial boxes: a hub and nine close-ups.
#include "frame/LevelDef.h"
#include "scene5/scene5_1.h"
#include "scene5/scene5_10.h"
#include "scene5/scene5_2.h"
#include "scene5/scene5_3.h"
#include "scene5/scene5_4.h"
#include "scene5/scene5_5.h"
#include "scene5/scene5_6.h"
#include "scene5/scene5_7.h"
#include "scene5/scene5_8.h"
#include "scene5/scene5_9.h"

namespace scene5 {

lockout::LevelDef level() {
  using lockout::make;
  return {.scenes = {make<scene5_1>(), make<scene5_2>(), make<scene5_3>(), make<scene5_4>(),
                     make<scene5_5>(), make<scene5_6>(), make<scene5_7>(), make<scene5_8>(),
                     make<scene5_9>(), make<scene5_10>()}};
}

}  // namespace scene5
