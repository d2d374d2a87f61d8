#include "scene1/scene1_3.h"

#include "frame/Game.h"
#include "scene1/scene1_2.h"

namespace scene1 {

void scene1_3::setup() {
  hide({"it1", "it8", "it9", "it10", "plateDown"});
  showsState("plateDown");
  for (const char* screw : {"it2", "it3", "it4", "it5"}) cover("it6", screw);
  onPress("it6", &scene1_3::onIt6);
  screws.setup(*this, {.pieces = {"it2", "it3", "it4", "it5"},
                       .tool = 3,
                       .sound = "do_screw",
                       .onDone = [this] { onPlateOff(); }});
  onPress("it8", &scene1_3::onIt8);
  onPress("it10", &scene1_3::onIt10);
}

void scene1_3::onIt6() {
  removeHandler("it6");
  hide("it6");
  show({"it1", "it2", "it3", "it4", "it5", "it7"});
  scene(1).hide("it3");
  scene(1).show("cabinetDoorOpen");
  scene(0).hide("it1");
  scene(0).show("it10");
  // Ends the shelf's hint about the cabinet, now that the door is open.
  lvl->returnScene<scene1_2>(1).flag = false;
  lvl->playSound("click_object");
  hint(flag, 7, true, lockout::Game::instance().language);
}

// The fourth screw is out: the tool was consumed with it.
// The plate is not an item: it stays in the cabinet, lying on its floor.
void scene1_3::onPlateOff() {
  hide("it7");
  show({"it8", "plateDown"});
  scene(1).hide("it2");
  scene(0).hide("it2");
  scene(1).show("plateDown");
  scene(0).show("plateDown");
}

void scene1_3::onIt8() {
  // Item 1 comes from scene1_6::onIt2; without it selected the press changes nothing.
  if (!holding(1)) return;
  consume();
  hide("it8");
  show({"it9", "it10"});
  scene(1).hide("it1");
  scene(1).show({"it4", "lockCard"});
  scene(0).show("lockOpen");
  lvl->playSound("ok");
}

void scene1_3::onIt10() {
  hide("it10");
  scene(1).hide("lockCard");
  scene(0).gotoFrame("goto1", 2);  // nothing left at the shelf
  lvl->addItem(4);
}

}  // namespace scene1
