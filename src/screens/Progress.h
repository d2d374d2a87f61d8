// What the shell keeps of the player's way through the game, in the store
// beside `rated` and `tipsNum`: the levels won, and the attempt in progress
// (its presses, so that quitting mid-level loses nothing, and the hints
// bought in it).
//
//   "progress": {"won": [1, 2],
//                "attempt": {"level": 3, "inputs": [["p", ms, x, y], ["s", ms, item],
//                                                   ["d", ms], ["c", ms, a, b], ["n", ms]],
//                            "check": "...", "hints": {"0": 1}}}
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/Level.h"

namespace lockout {

struct KeptInput {
  Level::Input input;
  double atMs = 0;  // time into the attempt
};

struct Attempt {
  int level = 0;
  std::vector<KeptInput> inputs;
  std::string check;          // the level's state after the last press
  std::map<int, int> hints;   // answer step -> tiers bought (1 nudge, 2 answer)
};

class Progress {
 public:
  // Reads what `data` (the store's values) holds; anything malformed is ignored.
  void load(const nlohmann::json& data);
  // Writes it back into `data`.
  void save(nlohmann::json& data) const;

  bool won(int level) const { return won_.count(level) > 0; }
  // Levels open in order: the first, and each one after a won level.
  bool unlocked(int level) const { return level == 1 || won(level - 1) || won(level); }
  int wonCount() const { return static_cast<int>(won_.size()); }
  // Marks a level won; true the first time.
  bool markWon(int level) { return won_.insert(level).second; }

  Attempt attempt;

 private:
  std::set<int> won_;
};

}  // namespace lockout
