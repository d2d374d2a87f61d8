#include "scene7/scene7_4.h"

namespace scene7 {

namespace {
// A place on the shelf: the item it takes, the toy standing there once set
// down, and the hub's picture of that toy.
struct Place {
  const char* zone;
  int item;
  const char* toy;
  const char* hubToy;
  const char* hubSign;  // the hub's picture of the toy's raised sign
};
constexpr Place kPlaces[] = {{"clickZone1", 3, "it2", "it7", "robotSign"},
                             {"clickZone2", 1, "it3", "it8", "duckSign"},
                             {"clickZone3", 2, "it4", "it9", "carSign"}};
}  // namespace

void scene7_4::setup() {
  hide({"it2", "it3", "it4", "it5", "it1"});
  for (int i = 0; i < 3; ++i) {
    pressesAsWhole(kPlaces[i].toy);
    toys[i].setup(*this, {.piece = kPlaces[i].toy, .onWound = [this, i] {
                            scene(0).show(kPlaces[i].hubSign);
                            lvl->passAnswer(4);
                          }});
    clues(toys[i], {{3, kPlaces[i].toy}});  // a toy with a key in its back
    onPress(kPlaces[i].zone, [this, i] { onPlace(i); });
  }
  onPress("it6", &scene7_4::onIt6);
  clues(boxToy, {{3, "it1"}});  // the bear with a key in its back, set up once the lid is open
}

void scene7_4::onIt6() {
  removeHandler("it6");
  hide("it6");
  show({"it5", "it1"});
  boxToy.setup(*this, {.piece = "it1", .onWound = [this] { scene(0).show("bearSign"); }});
  scene(0).hide("it5");
  scene(0).show("it6");
  lvl->playSound("click_object");
}

void scene7_4::onPlace(int place) {
  const Place& p = kPlaces[place];
  if (!holding(p.item)) return;
  removeHandler(p.zone);
  hide(p.zone);
  show(p.toy);
  consume();
  scene(0).show(p.hubToy);
  lvl->playSound("ok");
}

}  // namespace scene7
