#include "scene10/scene10_1.h"

namespace scene10 {

namespace {
// Each hotspot of the room and the close-up it shows; back always leads here.
struct Way {
  const char* hotspot;
  int scene;
};
constexpr Way kWays[] = {{"goto1", 6}, {"goto2", 5}, {"goto3", 4}, {"goto4", 1}, {"goto5", 3},
                         {"goto6", 7}, {"goto7", 8}, {"goto8", 9}, {"goto9", 2}};
}  // namespace

void scene10_1::setup() {
  hide({"it1", "it4", "it5", "it9", "it11", "it12", "it13", "gotoWin"});
  // Pictures of what the close-ups changed: what is in the oven, what came out of
  // the printer, the fuse box's fuses, and the things the close-ups hold until taken.
  for (auto p : {"ovenIce", "ovenKey", "ovenDone", "cardOut", "cardFed", "testPage", "cabinetFuse",
                 "cabinetCartridge", "boxFuseYellow", "boxFuseBlue", "boxLit"}) {
    showsState(p);
    hide(p);
  }
  for (auto p : {"rackDish", "caseFuse", "shelfMarker", "rackMarker"}) showsState(p);
  // The "+" beside the shelf and the rack leads in as the objects do, until they are emptied.
  onPress("shelfMarker", [this] { lvl->showScene(1); });
  onPress("rackMarker", [this] { lvl->showScene(7); });
  for (const Way& way : kWays)
    onPress(way.hotspot, [this, target = way.scene] { lvl->showScene(target); });
  onPress("gotoWin", &scene10_1::onGotoWin);
  // The doors under the counter hold nothing: a tap there changes nothing.
  onPress({"lowerDoorLeft", "lowerDoorRight"}, [] {});
  lvl->addItemCombination(4, 5, 6);  // the empty cartridge filled from the ink bottle
}

void scene10_1::onGotoWin() {
  lvl->win();
  lvl->passAnswer(5);
}

}  // namespace scene10
