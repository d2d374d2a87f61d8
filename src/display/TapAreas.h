// Tap areas a thumb can hit. On a phone a button of a window takes taps over
// at least a square of `least` stage units centred on what it draws, though
// its drawing may be smaller; where two such squares would meet, each keeps
// to its own side of the gap between the two drawings, so a tap still
// reaches the button it is nearest to.
#pragma once

#include "display/Clip.h"

namespace lockout {

// Widens the tap area of every direct child of `window` that reacts to a
// press or a click.
void widenTapAreas(Clip& window, double least);

}  // namespace lockout
