#include "scene12/scene12_3.h"

#include <string>
#include <vector>

namespace scene12 {

namespace {
std::string tile(int n) {
  return "it" + std::to_string(n);
}

// What each of the twenty-six tiles must show; only the lit path counts.
std::vector<lockout::TileRule> solution() {
  using lockout::TileRule;
  std::vector<TileRule> rules(26, TileRule::any());
  rules[0] = 90;
  rules[1] = TileRule::either(90, -90);
  rules[2] = TileRule::either(90, -90);
  rules[3] = 180;
  rules[6] = 0;
  rules[7] = -90;
  rules[10] = 0;
  rules[11] = 180;
  rules[18] = TileRule::either(0, 180);
  rules[25] = 0;
  return rules;
}
}  // namespace

void scene12_3::setup() {
  for (int n = 1; n <= 28; ++n) hide(tile(n));
  onPress("clickZone", &scene12_3::onClickZone);
  clues(board, {{1, ""}});  // the board is set up once the box is open
}

void scene12_3::onClickZone() {
  if (!holding(8)) return;
  removeHandler("clickZone");
  hide("clickZone");
  consume();
  for (int n = 1; n <= 28; ++n) show(tile(n));
  lvl->playSound("ok");
  scene(0).show("it9");
  std::vector<std::string> tiles;
  for (int n = 1; n <= 26; ++n) tiles.push_back(tile(n));
  board.setup(*this, {.tiles = tiles, .solution = solution(), .onSolved = [this] { onSolved(); }});
}

void scene12_3::onSolved() {
  board.detach();
  for (int n = 1; n <= 26; ++n) hide(tile(n));
  hide("it27");
  scene(0).show({"it8", "it7", "boardLit"});
  lvl->playSound("ok");
}

}  // namespace scene12
