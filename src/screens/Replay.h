// Playing a kept attempt again, as the shell resumes a room: the inputs in
// their order, the room's clock moved on by the time between them.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "screens/Progress.h"

namespace lockout {

class Level;

// A replay moves the room's clock only as far as its own timers need: a
// long pause between two inputs counts this much.
constexpr double kReplayGapMs = 2000;

// Plays the first `count` of `inputs` on `level`, a level just opened; the
// game's clock stays where it is. `before(n)` is told just before input n
// (from 1) is done, once the clock has moved on to it, and `after(n)` just
// after, saying whether it replayed alike. Stops at an input that cannot be
// done, that did not replay alike, or once the room is won. Returns how many
// were done alike; what a room throws goes through.
std::size_t replayInputs(Level& level, const std::vector<KeptInput>& inputs, std::size_t count,
                         const std::function<void(std::size_t)>& before = {},
                         const std::function<bool(std::size_t)>& after = {});

}  // namespace lockout
