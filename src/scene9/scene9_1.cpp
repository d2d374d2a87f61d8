#include "scene9/scene9_1.h"

#include <array>
#include <string>

namespace scene9 {

namespace {
// The arrows that always show the same scene (goto2 chooses its own).
struct Arrow {
  const char* name;
  int target;
};
constexpr std::array<Arrow, 6> kArrows = {
    {{"goto1", 10}, {"goto3", 12}, {"goto4", 4}, {"goto5", 13}, {"goto6", 7}, {"goto7", 3}}};
}  // namespace

void scene9_1::setup() {
  hide({"it1", "it3", "it5", "it6", "it8", "it10", "viewerDone", "hubFilm", "hubFilter",
        "floorSafeOpen", "floorSafeCard", "doorOpen", "drawerCrank", "cabinetPanelOpen"});
  showsState("viewerDone");        // the viewer's clear window once its pins stand right
  showsState("hubFilm");           // and the film behind its shutter, until taken
  showsState("hubFilter");         // the filter in the opened green box, until taken
  showsState("floorSafeOpen");     // the floor safe, open
  showsState("floorSafeCard");     // and the key card in it, until taken
  showsState("doorOpen");          // the way out, once the card is in
  showsState("drawerCrank");       // the crank in the opened drawer, until taken
  showsState("cabinetPanelOpen");  // the dial panel swung aside once set
  // The viewer's pins, turned as its own, from the plate's removal until they stand right.
  for (int i = 1; i <= 9; ++i) {
    std::string pin = "hubPin" + std::to_string(i);
    showsState(pin);
    hide(pin);
  }
  for (const auto& a : kArrows) onPress(a.name, [this, t = a.target] { lvl->showScene(t); });
  onPress("goto2", &scene9_1::onGoto2);
  // The slide frame and the film make a slide; the slide and the filter a red slide.
  lvl->addItemCombination(3, 7, 2);
  lvl->addItemCombination(2, 5, 1);
}

void scene9_1::onGoto2() {
  lvl->showScene(visible("it5") ? 11 : 9);
}

}  // namespace scene9
