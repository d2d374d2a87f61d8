#include "scene8/scene8_4.h"

#include "scene8/LampSigns.h"

namespace scene8 {

void scene8_4::setup() {
  hide({"it1", "it2"});
  showsState("lockOpenLight");  // the lock's own light, green once the key has turned
  hide("lockOpenLight");
  declareLampSigns(*this);
  hide("displayWayIn");
  onPress("clickZone", &scene8_4::onClickZone);
  onPress("displayWayIn", &scene8_4::onDisplayWayIn);
}

void scene8_4::onClickZone() {
  if (!holding(6)) return;
  hide("clickZone");
  show("it1");
  show({"lockOpenLight", "displayWayIn"});
  consume();
  scene(0).show({"it7", "it5", "panelKey", "plateLit"});
  scene(9).show("it3");
  showLampSigns(*this);
  lvl->playSound("ok");
  lvl->passAnswer(3);
}

// The glass behind the opened panel: the same way in as from the room, and back to the room.
void scene8_4::onDisplayWayIn() {
  lvl->showScene(10);
}

}  // namespace scene8
