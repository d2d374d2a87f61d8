// Level 8, the office with the lamp sockets: seventeen views, one per scene
// index. The views of the poster and the framed picture are plain pictures.
#include "frame/LevelDef.h"
#include "scene8/scene8_1.h"
#include "scene8/scene8_10.h"
#include "scene8/scene8_11.h"
#include "scene8/scene8_12.h"
#include "scene8/scene8_13.h"
#include "scene8/scene8_14.h"
#include "scene8/scene8_15.h"
#include "scene8/scene8_17.h"
#include "scene8/scene8_2.h"
#include "scene8/scene8_3.h"
#include "scene8/scene8_4.h"
#include "scene8/scene8_6.h"
#include "scene8/scene8_7.h"
#include "scene8/scene8_8.h"
#include "scene8/scene8_9.h"

namespace scene8 {

lockout::LevelDef level() {
  using lockout::make;
  using lockout::picture;
  return {.scenes = {make<scene8_1>(), make<scene8_2>(), make<scene8_3>(), make<scene8_4>(),
                     picture(), make<scene8_6>(), make<scene8_7>(), make<scene8_8>(),
                     make<scene8_9>(), make<scene8_10>(), make<scene8_11>(), make<scene8_12>(),
                     make<scene8_13>(), make<scene8_14>(), make<scene8_15>(), picture(),
                     make<scene8_17>()}};
}

}  // namespace scene8
