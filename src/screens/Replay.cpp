/*
 * Counts the kept inputs that go through, moving the level's clock by the gap before each.
 */
#include "screens/Replay.h"

#include <algorithm>

#include "frame/Level.h"

namespace lockout {

std::size_t replayInputs(Level& level, const std::vector<KeptInput>& inputs, std::size_t count,
                         const std::function<void(std::size_t)>& before,
                         const std::function<bool(std::size_t)>& after) {
  double at = 0;
  std::size_t done = 0;
  while (done < std::min(count, inputs.size()) && !level.won()) {
    const KeptInput& k = inputs[done];
    // Kept times 500 then 9000 advance it 500, then 2000; a time earlier than the last advances
    // nothing.
    level.clock().advance(std::clamp(k.atMs - at, 0.0, kReplayGapMs));
    at = k.atMs;
    if (before) before(done + 1);
    if (!level.apply(k.input) || (after && !after(done + 1))) break;
    ++done;
  }
  return done;
}

}  // namespace lockout
