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

// The same for the pieces of a scene, where stacking gates the rules: a piece
// that reacts and draws less than `least` on a side takes taps over more, but
// never reaches out of a piece drawn over it (a cover, a closed door) nor
// into the drawing of a piece beside it, whether shown or not; between two
// pieces it keeps to its own side of the gap. Done again whenever pieces may
// have changed (a handler attached or taken away, a tile turned): each time
// from what the pieces draw then.
void widenScenePieces(Clip& scene, double least);

}  // namespace lockout
