// What the page draws, as JSON: the stage's windows in drawing order, each
// art document with the state of every named piece (shown, frame, turn,
// text), and the few shapes that are not art (the held items placed in the
// bar, the large item view, the hotspot outlines, the shade under a window).
// The page inlines each document once and applies these states to its DOM;
// the order and placement follow the stills of the headless tools.
#pragma once

#include <string>

namespace lockout {

class Game;

std::string stageState(Game& game);

// The prefix the page gives the ids of an item sheet it inlines, so that a
// held item can be drawn with <use>.
std::string sheetKey(const std::string& file);

}  // namespace lockout
