// What the shell keeps of the player's way through the game, in the store
// beside `rated` and `tipsNum`: the levels won, and an attempt for every room
// in progress (its presses, so that quitting mid-level loses nothing, and the
// hint tiers bought in it), each room on its own.
//
//   "progress": {"won": [1, 2], "last": 3,
//                "rooms": {"3": {"inputs": [["p", ms, x, y, told], ["s", ms, item, told],
//                                           ["d", ms, told], ["c", ms, a, b, told],
//                                           ["n", ms, told]],
//                                "check": "...", "hints": {"0": 1}, "ms": 81234}}}
//
// A store of an earlier game holds one "attempt" with its "level" instead of
// "rooms": it is read as that room's attempt.
#pragma once

#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frame/Level.h"

namespace lockout {

struct KeptInput {
  Level::Input input;
  double atMs = 0;  // time into the attempt
  // What the room told while it was done (a short hash of the scenes shown,
  // pieces hit, items, sounds and bubbles), so that a replay can tell where
  // a changed room first answers otherwise. Empty when an earlier game kept it.
  std::string told;
};

struct Attempt {
  std::vector<KeptInput> inputs;
  std::string check;         // the room's state after the last press
  std::map<int, int> hints;  // answer step -> tiers bought (1 nudge, 2 answer)
  double ms = 0;             // time spent in the room so far
  bool empty() const { return inputs.empty() && hints.empty(); }
};

class Progress {
 public:
  static constexpr int kMostTiers = 2;
  // Reads what `data` (the store's values) holds. False when a value had the
  // wrong shape or was out of range: it is left out, and the rest is kept.
  bool load(const nlohmann::json& data);
  // Writes it all back into `data`.
  void save(nlohmann::json& data) const;

  bool won(int level) const { return won_.count(level) > 0; }
  // Levels open in order: the first, and each one after a won level.
  bool unlocked(int level) const { return level == 1 || won(level - 1) || won(level); }
  int wonCount() const { return static_cast<int>(won_.size()); }
  // Marks a level won; true the first time.
  bool markWon(int level) { return won_.insert(level).second; }

  // The rooms in progress, by level.
  std::map<int, Attempt> rooms;
  bool inProgress(int level) const {
    auto it = rooms.find(level);
    return it != rooms.end() && !it->second.empty();
  }
  // The room played last: the menu's Play goes back to it.
  int last = 0;

  // The changes, as a JSON Patch of the store's values, that keep one input
  // in room `level` after its first `keepFirst` inputs (those after them are
  // taken back, as they led the room back to a state it had), and make
  // `check` and `ms` the room's. Applied to `rooms` here.
  nlohmann::json keepInput(int level, std::size_t keepFirst, const std::optional<KeptInput>& input,
                           const std::string& check, double ms);

 private:
  std::set<int> won_;
};

}  // namespace lockout
