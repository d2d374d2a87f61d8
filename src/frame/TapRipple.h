// The answer to every tap in a running level: a short ripple where the press
// landed, drawn above the scene and below the shell's windows. A tap that
// reached a piece that reacts but changed nothing ripples dimmer, with a
// small shake, beside its soft "nothing happens" cue; on a piece that looks
// locked it also shows a small padlock just above the tap, a little longer,
// beside the "locked" rattle. The front ends and the stills draw it from the
// same markup.
#pragma once

#include <cstdint>
#include <string>

#include "display/Geometry.h"

namespace lockout {

struct Tap {
  static constexpr double kRippleMs = 250;
  static constexpr double kLockedMs = 600;  // long enough to see the padlock
  Point at;
  std::int64_t when = 0;  // on the game's clock, in microseconds
  bool nothingHappened = false;
  bool locked = false;       // nothing happened, on a piece that looks locked
  std::uint64_t serial = 0;  // counts the level's taps, so a front end sees a new one
  double lastsMs() const { return locked ? kLockedMs : kRippleMs; }
};

// The ripple `ageMs` after the tap, in stage units; empty once it is over.
std::string rippleSvg(const Tap& tap, double ageMs);

}  // namespace lockout
