// What the window shows, as a list of pictures from the bottom up: for each
// open window its clips' art, piece by piece, in stacking order, with the
// unnamed drawing between the pieces, the held items in the inventory bar,
// and a dimming beneath every window that opens above the running level.
// Two equal lists look the same, so the loop redraws only when the list changes.
#pragma once

#include <vector>

#include "app/desktop/TextureCache.h"
#include "display/Geometry.h"

namespace lockout {
class ArtDocument;
class Clip;
class Game;
class Level;
}  // namespace lockout

namespace lockout::desktop {

struct Layer {
  // A piece of art; an item fitted into a place; plain SVG that the stills
  // draw round the art (hotspot outlines, the large item's panel) in the
  // key's text; the dimming beneath a window.
  enum class Kind { Art, Item, Svg, Dim };
  Kind kind = Kind::Art;
  const ArtDocument* art = nullptr;
  PictureKey key;       // its scale is filled in by whoever draws it
  Rect place;           // where an item goes, in stage units
  double margin = 0;    // and how far it keeps from the edges of its place
  double rotation = 0;  // degrees, clockwise, about `pivot`
  Point pivot;

  bool operator==(const Layer& o) const {
    return kind == o.kind && key == o.key && rotation == o.rotation && pivot.x == o.pivot.x &&
           pivot.y == o.pivot.y && place.x0 == o.place.x0 && place.y0 == o.place.y0;
  }
};

std::vector<Layer> stageLayers(Game& game);

// The views of the running level worth drawing before the player goes
// there, most wanted first: the hub, where the back control leads, then the
// level's other views. Where a press leads is known only to the handler that
// it runs, so every view one press can reach is among them; the room is left
// as it is.
std::vector<int> viewsAhead(Level& level);
// The pictures of view `index` of the level as it would show now, with the
// overlay's back control (whatever view is on show, and without changing it).
std::vector<Layer> viewLayers(Level& level, int index);
// The overlay's tutorial bubble with each line of the level's bubbles: what a
// press that brings up a bubble, or reads on in one, shows.
std::vector<Layer> bubbleLayers(Level& level);
// All of it, most wanted first: the views of viewsAhead, the bubble after the first.
std::vector<std::vector<Layer>> layersAhead(Level& level);

// The key of the unnamed run beneath element k of a document.
inline int runBefore(int element) {
  return -1 - element;
}

}  // namespace lockout::desktop
