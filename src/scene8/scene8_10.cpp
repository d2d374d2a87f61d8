#include "scene8/scene8_10.h"

#include "scene8/LampSigns.h"
#include "scene8/Place.h"

namespace scene8 {

void scene8_10::setup() {
  hide({"it3", "it4", "it6"});
  setupPlace(*this, {.firstStage = "clickZone",
                     .displayPiece = "it2",
                     .answer = 8,
                     .onBulb = [this] { scene(0).show("it6"); },
                     .onLit =
                         [this] {
                           scene(0).show("windowLit");
                           showLampSigns(*this);
                         }});
  declareLampSigns(*this);
}

}  // namespace scene8
