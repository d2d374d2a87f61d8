/*
 * Sets the desk's place up through setupPlace, whose callbacks show deskBulb and deskLit in scene
 * 0 as well, and sends a press on clickZone2 to scene 12.
 */
#include "scene8/scene8_7.h"

#include "scene8/LampSigns.h"
#include "scene8/Place.h"

namespace scene8 {

void scene8_7::setup() {
  setupPlace(*this, {.firstStage = "clickZone1",
                     .displayPiece = "it1",
                     .onBulb = [this] { scene(0).show("deskBulb"); },
                     .onLit =
                         [this] {
                           scene(0).show("deskLit");
                           showLampSigns(*this);
                         }});
  // The little box's lid, raised once its dials are set.
  showsState("deskBoxLid");
  hide("deskBoxLid");
  onPress("clickZone2", &scene8_7::onClickZone2);
}

void scene8_7::onClickZone2() {
  lvl->showScene(12);
  lvl->backScene = 6;
}

}  // namespace scene8
