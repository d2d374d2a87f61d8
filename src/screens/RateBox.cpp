#include "screens/RateBox.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "frame/Game.h"
#include "frame/Level.h"

namespace lockout {

RateBox::RateBox(Game& game) : Screen(game, "ratebox") {
  for (const char* name : {"btn1", "btn2"}) {
    Clip& b = part(name);
    b.setTakesPresses(true);
    b.onClick([this](Clip& button) { onButton(button); });
  }
  game.debugLog("rate box created");
}

namespace {

// Gives the pending rewards due at `dueMs` (each leaves the store's list)
// and saves once.
void giveRewards(Game& game, const std::vector<std::int64_t>& dueMs) {
  auto& due = game.mySO.data["rewardsDue"];
  for (std::int64_t d : dueMs) {
    if (due.is_array()) {
      for (auto it = due.begin(); it != due.end(); ++it)
        if (it->is_number_integer() && it->get<std::int64_t>() == d) {
          due.erase(it);
          break;
        }
    }
    game.tipsNum += 1;
  }
  game.mySO.data["tipsNum"] = game.tipsNum;
  game.mySO.flush();
  game.debugLog("rating reward given: tipsNum " + std::to_string(game.tipsNum));
  // The bar shows the new count at once, under whatever window is open.
  if (Level* level = game.level()) level->ui.flushTipsNum();
}

void scheduleReward(Game& game, std::int64_t dueMs, double wait) {
  Game* g = &game;
  game.clock().callLater(wait, [g, dueMs] { giveRewards(*g, {dueMs}); });
}

}  // namespace

void resumeRatingRewards(Game& game) {
  auto due = game.mySO.data.find("rewardsDue");
  if (due == game.mySO.data.end() || !due->is_array()) return;
  // The store's check keeps the list short; a due time beyond one reward
  // delay from now (a clock set back) waits one delay, no more.
  const std::int64_t now = game.wallMs();
  const auto latest = now + static_cast<std::int64_t>(RateBox::kRewardDelayMs);
  std::vector<std::int64_t> dueNow;
  int owed = 0;
  for (const auto& d : *due) {
    if (!d.is_number_integer() || ++owed > Game::kMostRewardsOwed) continue;
    std::int64_t at = d.get<std::int64_t>();
    if (at <= now)
      dueNow.push_back(at);
    else
      scheduleReward(game, at, static_cast<double>(std::min(at, latest) - now));
  }
  if (!dueNow.empty()) giveRewards(game, dueNow);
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
    // Beyond what the shell can owe, a reward is given in this run only.
    if (due.size() < static_cast<size_t>(Game::kMostRewardsOwed)) due.push_back(dueMs);
    game_.mySO.flush();
    scheduleReward(game_, dueMs, kRewardDelayMs);
  }
  game_.playSound("click_ui");
  game_.removeWindow();
}

}  // namespace lockout
