#include "screens/RateBox.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "display/ArtError.h"
#include "frame/Game.h"
#include "frame/Level.h"

namespace lockout {

RateBox::RateBox(Game& game) : Clip("ratebox"), game_(game) {
  auto doc = game.art("ui/ratebox.svg");
  doc->instantiate(*this, doc);
  art = doc;
  for (const auto& c : children()) c->setTakesPresses(false);
  for (const char* name : {"btn1", "btn2"}) {
    Clip* b = child(name);
    if (!b) throw ArtError(doc->fileName() + ": the rating prompt has no \"" + name + "\"");
    b->setTakesPresses(true);
    b->onClick([this](Clip& button) { onButton(button); });
  }
  game.debugLog("rate box created");
}

namespace {

// Gives one pending reward: the one due at `dueMs` leaves the store's list.
void giveReward(Game& game, std::int64_t dueMs) {
  auto& due = game.mySO.data["rewardsDue"];
  if (due.is_array()) {
    for (auto it = due.begin(); it != due.end(); ++it)
      if (it->is_number_integer() && it->get<std::int64_t>() == dueMs) {
        due.erase(it);
        break;
      }
  }
  game.tipsNum += 1;
  game.mySO.data["tipsNum"] = game.tipsNum;
  game.mySO.flush();
  game.debugLog("rating reward given: tipsNum " + std::to_string(game.tipsNum));
  // The bar shows the new count at once, under whatever window is open.
  if (Level* level = game.level()) level->ui.flushTipsNum();
}

void scheduleReward(Game& game, std::int64_t dueMs, double wait) {
  Game* g = &game;
  game.clock().callLater(wait, [g, dueMs] { giveReward(*g, dueMs); });
}

}  // namespace

void resumeRatingRewards(Game& game) {
  auto due = game.mySO.data.find("rewardsDue");
  if (due == game.mySO.data.end() || !due->is_array()) return;
  std::vector<std::int64_t> pending;
  for (const auto& d : *due)
    if (d.is_number_integer()) pending.push_back(d.get<std::int64_t>());
  for (std::int64_t d : pending) {
    if (d <= game.wallMs()) giveReward(game, d);
    else scheduleReward(game, d, static_cast<double>(d - game.wallMs()));
  }
}

void RateBox::onButton(Clip& button) {
  game_.debugLog("rate box clicked: " + button.name());
  if (button.name() == "btn1") {
    game_.rated = true;
    game_.mySO.data["rated"] = game_.rated;
    // The reward belongs to the game's clock, not to this window; its due
    // time is stored with `rated` so that a restart does not lose it.
    std::int64_t dueMs = game_.wallMs() + static_cast<std::int64_t>(kRewardDelayMs);
    auto& due = game_.mySO.data["rewardsDue"];
    if (!due.is_array()) due = nlohmann::json::array();
    due.push_back(dueMs);
    game_.mySO.flush();
    scheduleReward(game_, dueMs, kRewardDelayMs);
  }
  game_.playSound("click_ui");
  game_.removeWindow();
}

}  // namespace lockout
