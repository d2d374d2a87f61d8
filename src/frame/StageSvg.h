// The whole stage as one SVG document: the running level's scene and overlay
// (with the held items in the inventory bar) and any window above it, each
// piece drawn in its current state. Used for stills of any room in any state.
#pragma once

#include <string>

namespace lockout {

class Game;
class Scene;

// With `ripple`, the last tap's ripple is drawn while it lasts, as the game's
// window shows it; an author's still of a room leaves it out.
std::string stageSvg(Game& game, bool ripple = false);

// One scene alone, without the overlay, each piece in its current state:
// a scene need not be on show to be drawn (the contact sheet draws the hub
// beside whatever the player looks at).
std::string sceneSvg(const Scene& scene);

}  // namespace lockout
