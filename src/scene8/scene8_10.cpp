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
  // The safe and the framed houses beside the lamp, as in the room; they lead where the room's do.
  for (auto p : {"safeOpen", "safeKey"}) showsState(p);
  hide({"safeOpen", "safeKey"});
  // Back leads to the room, as from the room's own ways in, so the room gains no new places.
  onPress("safeWayIn", [this] { lvl->showScene(5); });
  onPress("pictureWayIn", [this] { lvl->showScene(15); });
}

}  // namespace scene8
