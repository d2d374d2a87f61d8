// The game's own small synthesizer: every sound cue is a short recipe of
// tones and noise shapes, made into samples once at start-up. No sample files.
// The one table of the game's sounds: the desktop plays its samples through
// SDL, the phone's page through Web Audio.
#pragma once

#include <string_view>
#include <vector>

namespace lockout {

// Every cue the game plays: the scenes', the shell's "click_ui" and the
// front end's "nothing" (a tap that changed nothing) and "locked" (the same,
// on a piece that looks locked).
const std::vector<std::string_view>& cueNames();

// The cue as mono samples in -1..1 at `rate` samples a second; empty for a
// cue the synthesizer does not know.
std::vector<float> synthesize(std::string_view cue, int rate);

}  // namespace lockout
