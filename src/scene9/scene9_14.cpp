#include "scene9/scene9_14.h"

#include <string>
#include <vector>

namespace scene9 {

void scene9_14::setup() {
  hide({"it2", "it3", "it4"});
  // The screwed plate lies over the pins and the film; once it is off, the
  // shutter lies over the film until the pins stand right.
  std::vector<std::string> names;
  for (int i = 1; i <= 9; ++i) {
    names.push_back("pin" + std::to_string(i));
    cover("it1", names.back());
  }
  cover("it1", "it6");
  cover("it4", "it6");
  onPress("it1", &scene9_14::onIt1);
  onPress("it5", &scene9_14::onIt5);
  onPress("it6", &scene9_14::onIt6);
  pins.setup(*this, {.tiles = names,
                     .solution = {-90, 180, 90, -90, 180, -90, -90, 180, 180},
                     .onSolved =
                         [this] {
                           pins.detach();
                           for (int i = 1; i <= 9; ++i) {
                             hide("pin" + std::to_string(i));
                             scene(0).hide("hubPin" + std::to_string(i));
                           }
                           hide("it4");
                           show("it2");
                           scene(0).show({"viewerDone", "hubFilm"});
                           lvl->playSound("ok");
                         },
                     .afterTurn = [this](lockout::Clip& pin) { showOnHub(pin); }});
  clues(pins, {{4, "it3"}});
}

void scene9_14::onIt1() {
  if (!holding(9)) return;
  removeHandler("it1");
  hide("it1");
  show({"it3", "it4"});
  consume();
  scene(0).hide("it11");
  scene(0).show("it10");
  for (int i = 1; i <= 9; ++i) scene(0).show("hubPin" + std::to_string(i));
  lvl->playSound("ok");
}

// The room's small viewer turns its pin with the one turned here.
void scene9_14::showOnHub(const lockout::Clip& pin) {
  scene(0).piece("hubPin" + pin.name().substr(3)).setRotation(pin.rotation());
}

// The eyepiece: each slide shows its own picture, every time; the slide stays.
void scene9_14::onIt5() {
  if (holding(2)) {
    lvl->showScene(5);
    lvl->passAnswer(4);
  } else if (holding(1)) {
    lvl->showScene(8);
    lvl->passAnswer(6);
  }
}

void scene9_14::onIt6() {
  removeHandler("it6");
  hide("it6");
  scene(0).hide("hubFilm");
  lvl->addItem(7);
  lvl->passAnswer(3);
}

}  // namespace scene9
