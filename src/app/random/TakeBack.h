// When a press leads a room back to a state it had, the shell takes back the
// inputs in between and keeps the shorter attempt. That is sound only when
// the two attempts are the same room for every input to come. This plays
// both again, each in a game of its own, and then on with the same random
// inputs, comparing everything they tell (the trace) and their keys: a value
// that decides later presses but is missing from the room's key shows up
// within a few inputs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/AssetShelf.h"
#include "screens/Progress.h"

namespace lockout {

struct TakeBack {
  int level = 0;
  bool phone = false;
  int language = 1;
  std::vector<KeptInput> played;  // the attempt up to the press that came back
  std::size_t kept = 0;           // how many of its inputs the shell keeps
};

// Plays the whole attempt and its first `kept` inputs again, then `inputs`
// random inputs (drawn from `seed`) on both; the first difference between
// the two, told, or nothing. Runs in a thread of its own, so that it may be
// called while another game is running.
std::optional<std::string> playBothOn(const TakeBack& takeBack, std::uint64_t seed, int inputs,
                                      std::shared_ptr<AssetShelf> shelf);

// Looks for take-backs that are not idle in one level: through the shell,
// from a random point along the level's walkthrough (`walkthrough`, its
// lines), a player who goes back often, reads bubbles, holds and lets go of
// items and opens their large view makes the room come back to states it
// had again and again; every take-back is played on both ways. The first
// difference found, told with the seed, or nothing.
std::optional<std::string> seekTakeBacks(int level, const std::vector<std::string>& walkthrough,
                                         std::uint64_t seed, int events,
                                         std::shared_ptr<AssetShelf> shelf);

}  // namespace lockout
