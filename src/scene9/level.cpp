// Level 9, the archive room with the slide viewer: fourteen views, one per
// scene index. The two pictures seen through the eyepiece are plain pictures.
#include "frame/LevelDef.h"
#include "scene9/scene9_1.h"
#include "scene9/scene9_10.h"
#include "scene9/scene9_11.h"
#include "scene9/scene9_12.h"
#include "scene9/scene9_13.h"
#include "scene9/scene9_14.h"
#include "scene9/scene9_2.h"
#include "scene9/scene9_3.h"
#include "scene9/scene9_4.h"
#include "scene9/scene9_5.h"
#include "scene9/scene9_7.h"
#include "scene9/scene9_8.h"

namespace scene9 {

lockout::LevelDef level() {
  using lockout::make;
  using lockout::picture;
  return {.scenes = {make<scene9_1>(), make<scene9_2>(), make<scene9_3>(), make<scene9_4>(),
                     make<scene9_5>(), picture(), make<scene9_7>(), make<scene9_8>(), picture(),
                     make<scene9_10>(), make<scene9_11>(), make<scene9_12>(), make<scene9_13>(),
                     make<scene9_14>()}};
}

}  // namespace scene9
