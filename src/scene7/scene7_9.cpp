#include "scene7/scene7_9.h"

namespace scene7 {

namespace {
// The sliders: where each starts, and which way it first moves.
struct Slider {
  const char* name;
  int frame;
  int direction;
};
constexpr Slider kSliders[] = {{"it1", 2, +1}, {"it2", 3, +1}, {"it3", 4, -1}, {"it4", 2, +1}};
}  // namespace

void scene7_9::setup() {
  hide("it11");
  cover("it10", "it5");  // the drawer front over the arrow tile
  cover("it8", "it6");   // the cabinet door over the bulb
  for (const Slider& s : kSliders) {
    gotoFrame(s.name, s.frame);
    piece(s.name).plusNum = s.direction;
  }
  sliders.setup(*this, {.dials = {"it1", "it2", "it3", "it4"},
                        .solution = {4, 3, 1, 2},
                        .onSolved = [this] { onSolved(); },
                        .swingTop = 4,
                        .afterStep = [this](lockout::Clip& slider) { showWay(slider); }});
  clues(sliders, {{3, "it1", lockout::Clue::kLastFrame}});  // the bear, wound: its sign up
  // The mark on each knob shows which way the slider's next step goes; it takes no presses.
  for (const Slider& s : kSliders) {
    std::string way = "way" + std::to_string(piece(s.name).num);
    needFrames(way, 8);
    showsState(way);
    showWay(piece(s.name));
  }
  onPress("it5", [this] { pickup("it5", 5, -1, "drawerTile"); });
  onPress("it6", [this] { pickup("it6", 4, -1, "cabinetBulb"); });
  onPress("it7", [this] { pickup("it7", 3, 0, "deskRobot"); });
  hide({"doorSwung", "caseOpen", "drawerOut"});
  showsState("caseOpen");   // the glass case, opened by the sliders, seen from here
  showsState("drawerOut");  // the drawer pulled out, once its front has slid open
  showsState("doorSwung");  // the cabinet's door, swung open by the board
  onPress("clickZone", &scene7_9::onClickZone);
}

// The sliders stay live: setting them right again repeats all of this.
void scene7_9::onSolved() {
  hide("it10");
  show("drawerOut");
  scene(0).show("drawerOpen");
  if (visible("it5")) scene(0).show("drawerTile");  // the tile, unless taken already
  scene(0).hide("it11");
  scene(0).show("it10");
  scene(6).show("it2");
  scene(6).hide({"it3", "caseShut"});
  show("caseOpen");
  lvl->playSound("ok");
}

void scene7_9::showWay(lockout::Clip& slider) {
  gotoFrame("way" + std::to_string(slider.num),
            (slider.frame() - 1) * 2 + (slider.plusNum > 0 ? 1 : 2));
  scene(0).gotoFrame("knob" + std::to_string(slider.num), slider.frame());
}

void scene7_9::pickup(const char* piece, int item, int step, const char* inRoom) {
  removeHandler(piece);
  hide(piece);
  scene(0).hide(inRoom);
  lvl->addItem(item);
  if (step >= 0) lvl->passAnswer(step);
}

void scene7_9::onClickZone() {
  lvl->showScene(1);
  lvl->backScene = 8;
}

}  // namespace scene7
