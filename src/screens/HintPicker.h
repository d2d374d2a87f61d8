// Which answer step a tip speaks of: the first one the player has not
// reached in this attempt that the way out still needs, then the side steps
// (a puzzle that opens nothing on the way out, marked "side"), skipping
// steps that cannot be reported in play or can no longer be (each level's
// texts say which, in "steps"):
//   "steps": [{"side": true}, {"never": true},
//             {"lostWhen": {"scene": 3, "piece": "clickZone", "shown": false}},
//             {"lostWhen": {"scene": 4, "piece": "it6", "shown": true, "notOn": 4}},
//             {"lostWhen": [{"gone": 2}, {"held": 5, "lost": 3}]}]
// A step is lost when any of its conditions holds (a list is allowed). A
// condition holds when all it names holds:
//   "scene", "piece", "shown" (true if left out): the piece shows as said;
//   "notOn": the player is not in that scene;
//   "held": the item is in the inventory;
//   "gone": the item was given in this attempt and is no longer held;
//   "lost": that earlier step is out of reach.
#pragma once

#include <optional>

namespace lockout {

class Level;

// The step to hint at, or nothing when every step is reached or out of reach.
std::optional<int> stepToHint(Level& level);
// True when the way out does not need `step`: a tip spends nothing on it
// while a step that is needed is left.
bool sideStep(const Level& level, int step);
// True when `step` can no longer be reported in this attempt.
bool stepOutOfReach(Level& level, int step);

}  // namespace lockout
