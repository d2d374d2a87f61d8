// Level 7, the toy designer's office: a hub and eight close-ups.
#include "frame/LevelDef.h"
#include "scene7/scene7_1.h"
#include "scene7/scene7_2.h"
#include "scene7/scene7_3.h"
#include "scene7/scene7_4.h"
#include "scene7/scene7_5.h"
#include "scene7/scene7_6.h"
#include "scene7/scene7_7.h"
#include "scene7/scene7_8.h"
#include "scene7/scene7_9.h"

namespace scene7 {

lockout::LevelDef level() {
  using lockout::make;
  return {.scenes = {make<scene7_1>(), make<scene7_2>(), make<scene7_3>(), make<scene7_4>(),
                     make<scene7_5>(), make<scene7_6>(), make<scene7_7>(), make<scene7_8>(),
                     make<scene7_9>()}};
}

}  // namespace scene7
