// Whether a press changed anything at all: the one place that tells a tap
// on a locked door (a piece that reacts, but not now) from a tap that opens
// it. It compares what the player could notice of the level before and after
// the press, so no room lists its dead ends.
#pragma once

#include <cstdint>

namespace lockout {

class Level;

// What a player could notice of a level, folded into one number: every
// piece of every scene (shown, frame, turn, presses, text, numbers, still
// there), the scenes' own flags and puzzle entries, the inventory, the scene
// on show, the answer steps, the bubble, the large item and the win. The
// selection is left out: an action that does not apply keeps it.
std::uint64_t roomLook(Level& level);

// Started just before a press reaches its handler; asked just after.
class PressWatch {
 public:
  explicit PressWatch(Level& level);
  // True when the press changed nothing in the room and told nothing: no
  // piece, item, scene, sound, bubble, answer or window.
  bool changedNothing() const;

 private:
  Level& level_;
  std::uint64_t look_;
  std::uint64_t events_;
};

}  // namespace lockout
