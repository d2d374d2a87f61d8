#include "scene13/scene13_2.h"

namespace scene13 {

using lockout::TileRule;

void scene13_2::setup() {
  // it7 is the park, round from every side; it8 a plain straight, the same
  // either way up.
  board.setup(*this, {.tiles = {"it1", "it2", "it3", "it4", "it5", "it6", "it7", "it8", "it9",
                                "it10", "it11", "it12"},
                      .solution = {0, -90, 0, -90, 0, 0, TileRule::any(), TileRule::either(90, -90),
                                   0, -90, 90, 0},
                      .onSolved = [this] { onSolved(); }});
  clues(board, {{14, ""}});
}

void scene13_2::onSolved() {
  for (int i = 1; i <= 12; ++i) noPresses("it" + std::to_string(i));
  Scene& car = scene(7);
  car.hide({"it4", "clickZone1", "barrierShut"});
  car.show("trackDone");
  scene(0).hide("barrierDown");  // the barrier lifts in the room too
  if (car.visible("it7")) {      // the battery is already in: the car is ready
    car.show("it2");
    scene(0).show({"it12", "it9"});
  }
  lvl->playSound("car");
  lvl->showScene(0);
  lvl->passAnswer(4);
  lvl->passAnswer(5);
}

}  // namespace scene13
