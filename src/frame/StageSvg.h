// The whole stage as one SVG document: the running level's scene and overlay
// (with the held items in the inventory bar) and any window above it, each
// piece drawn in its current state. Used for stills of any room in any state.
#pragma once

#include <string>

namespace lockout {

class Game;

std::string stageSvg(Game& game);

}  // namespace lockout
