#include "scene7/scene7_8.h"

#include <iterator>

namespace scene7 {

namespace {
const char* const kTiles[] = {"it1", "it2", "it3", "it4", "it5", "it6", "it7", "it8", "it9"};
}

void scene7_8::setup() {
  hide({"it7", "boardDone"});
  showsState("boardDone");  // the lit lamp and the desk's door swung open
  board.setup(*this, {.tiles = std::vector<std::string>(std::begin(kTiles), std::end(kTiles)),
                      .solution = {90, 180, -90, 180, -90, -90, 0, 90, 0},
                      .onSolved = [this] { onSolved(); },
                      .afterTurn = [this](lockout::Clip& tile) { showOnHub(tile); }});
  // Each wound toy's sign gives one row.
  cluesTogether(board, {{3, "it2", lockout::Clue::kLastFrame},
                        {3, "it3", lockout::Clue::kLastFrame},
                        {3, "it4", lockout::Clue::kLastFrame}});
  tilesTakePresses(false);  // the board is dead until its missing tile is in
  onPress("clickZone", &scene7_8::onClickZone);
}

void scene7_8::tilesTakePresses(bool on) {
  for (const char* tile : kTiles) piece(tile).setTakesPresses(on);
}

// The room's small board turns its tile with the one turned here.
void scene7_8::showOnHub(const lockout::Clip& tile) {
  scene(0).piece("boardArrow" + tile.name().substr(2)).setRotation(tile.rotation());
}

void scene7_8::onClickZone() {
  if (!holding(5)) return;
  removeHandler("clickZone");
  hide("clickZone");
  show("it7");
  consume();
  scene(0).show("boardArrow7");
  lvl->playSound("ok");
  tilesTakePresses(true);
}

void scene7_8::onSolved() {
  tilesTakePresses(false);
  show("boardDone");
  scene(0).show({"it18", "cabinetOpen", "cabinetBulb"});
  scene(0).hide("doorTile");
  scene(0).gotoFrame("goto6", 2);  // the board is done: no marker
  scene(8).hide("it8");
  scene(8).show("doorSwung");
  lvl->playSound("ok");
  lvl->passAnswer(3);
}

}  // namespace scene7
