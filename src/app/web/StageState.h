// What the page draws, as JSON: the stage's windows in drawing order, each
// art document with the state of every named piece (shown, frame, turn,
// text), and the few shapes that are not art (the held items placed in the
// bar, the large item view, the hotspot outlines, the shade under a window).
// The page inlines each document once and applies these states to its DOM;
// the order and placement follow the stills of the headless tools.
#pragma once

#include <string>

#include "display/Geometry.h"

namespace lockout {

class Game;

std::string stageState(Game& game);

// What the page shows, in stage units: the stage and, in the phone's
// arrangement, the columns of the level's controls beside it.
Rect stageView(Game& game);

// The prefix the page gives the ids of an item sheet it inlines, so that a
// held item can be drawn with <use>.
std::string sheetKey(const std::string& file);

}  // namespace lockout
