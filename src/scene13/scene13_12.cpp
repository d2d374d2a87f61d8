/*
 * Joins twelve dials into one lock and, once they match, shows the result here and in scenes 8 and
 * 0.
 */
#include "scene13/scene13_12.h"

#include <string>
#include <vector>

namespace scene13 {

namespace {
// The order matters: it1 pairs with the solution's first entry, 3, and it12 with its last, 2.
std::vector<std::string> twelveDials() {
  std::vector<std::string> names;
  for (int i = 1; i <= 12; ++i) names.push_back("it" + std::to_string(i));
  return names;
}
}  // namespace

void scene13_12::setup() {
  hide("it13");
  for (const auto& dial : twelveDials()) pressesAsWhole(dial);
  dials.setup(*this, {.dials = twelveDials(),
                      .solution = {3, 2, 4, 1, 4, 3, 1, 2, 4, 1, 3, 2},
                      .onSolved = [this] { onSolved(); }});
  clues(dials, {{6, ""}});
}

void scene13_12::onSolved() {
  // The dials stay in view but take no more presses.
  for (const auto& dial : twelveDials()) noPresses(dial);
  show("it13");
  scene(8).show("it3");
  scene(0).show({"fuseSolved", "shelfLampOn"});  // the box's power now lights the shelf
  scene(0).hide("shelfLampOff");
  lvl->playSound("ok");
}

}  // namespace scene13
