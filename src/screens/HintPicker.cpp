/*
 * Picks the step a hint should speak of from the level's "steps" texts, the answers given and the
 * state of the room. stepToHint asks lostAt whether a step is out of reach; lostAt reads the
 * step's conditions, holds tests them, and a "lost" condition leads back to lostAt for an earlier
 * step. Nothing here keeps state, so each call judges the room as it stands.
 */
#include "screens/HintPicker.h"

#include <algorithm>
#include <functional>

#include "frame/Level.h"
#include "frame/Scene.h"

namespace lockout {

namespace {

const nlohmann::json* stepData(const Level& level, int step) {
  const auto& data = level.texts().raw();
  auto steps = data.find("steps");
  if (steps == data.end() || !steps->is_array() || step >= static_cast<int>(steps->size()))
    return nullptr;
  return &(*steps)[static_cast<size_t>(step)];
}

bool lostAt(Level& level, int step, int depth);

// An absent key passes, since a condition need not name it; a value that is not an integer fails.
bool itemIs(const nlohmann::json& when, const char* key, const std::function<bool(int)>& test) {
  auto it = when.find(key);
  return it == when.end() || (it->is_number_integer() && test(it->get<int>()));
}

bool holds(Level& level, const nlohmann::json& when, int step, int depth) {
  // An empty condition would pass each test below, so it is refused here.
  if (!when.is_object() || when.empty()) return false;
  if (when.contains("scene") || when.contains("piece")) {
    int scene = when.value("scene", -1);
    std::string piece = when.value("piece", "");
    if (scene < 0 || scene >= level.sceneCount() || piece.empty()) return false;
    Clip* c = level.returnScene(scene).child(piece);
    // A piece the scene does not have counts as not shown, so "shown": false holds for it.
    bool shown = c && c->visible();
    if (shown != when.value("shown", true)) return false;
    // "notOn": the condition holds only while the player is elsewhere.
    if (auto away = when.find("notOn"); away != when.end() && away->is_number_integer())
      if (level.currentIndex() == away->get<int>()) return false;
  }
  const auto& inv = level.inventory();
  auto held = [&](int item) { return std::find(inv.begin(), inv.end(), item) != inv.end(); };
  if (!itemIs(when, "held", held)) return false;
  if (!itemIs(when, "gone",
              [&](int item) { return level.itemsGained().count(item) && !held(item); }))
    return false;
  // Only an earlier step, so that no two steps wait on each other.
  return itemIs(when, "lost", [&](int earlier) {
    // A step already answered is not lost, whatever its conditions say.
    return earlier < step && !level.answers().count(earlier) && lostAt(level, earlier, depth + 1);
  });
}

bool lostAt(Level& level, int step, int depth) {
  const nlohmann::json* d = stepData(level, step);
  if (!d || !d->is_object() || depth > 32) return false;
  if (d->value("never", false)) return true;
  auto lost = d->find("lostWhen");
  if (lost == d->end()) return false;
  if (lost->is_array()) {
    for (const auto& w : *lost)
      if (holds(level, w, step, depth)) return true;
    return false;
  }
  return holds(level, *lost, step, depth);
}

}  // namespace

bool stepOutOfReach(Level& level, int step) {
  return lostAt(level, step, 0);
}

bool sideStep(const Level& level, int step) {
  const nlohmann::json* d = stepData(level, step);
  return d && d->is_object() && d->value("side", false);
}

std::optional<int> stepToHint(Level& level) {
  int count = level.texts().hintCount(1);
  // With {"side": true}, {"never": true}, {} and nothing answered, the first pass skips 0 and 1
  // and returns 2; once 2 is answered, the second pass returns 0.
  for (bool side : {false, true})
    for (int step = 0; step < count; ++step) {
      if (sideStep(level, step) != side || level.answers().count(step)) continue;
      if (stepOutOfReach(level, step)) continue;
      return step;
    }
  return std::nullopt;
}

}  // namespace lockout
