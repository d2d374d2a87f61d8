// The notebook's pictures: a page drawn as SVG markup into a place on the
// stage from what the page kept (the view's pieces as they stood when the
// clue was seen), so that it shows the clue as the player saw it, however
// the room stands now. Drawn when the notebook opens, never on a press.
#pragma once

#include <functional>
#include <string>

#include "display/Geometry.h"
#include "frame/Notebook.h"

namespace lockout {

class ArtDocument;

// The part of a view that a picture of shape `aspect` (width over height)
// shows around `area`: the clue with a margin of its surroundings, no more
// than twice as large as the view drew it, inside the stage.
Rect noteCut(Rect area, double aspect);

// Page `page` fitted into `into`, each of its views (`artOf` a scene index)
// cut round its clues; views of several scenes stand side by side.
std::string notePageSvg(const NotePage& page,
                        const std::function<const ArtDocument*(int scene)>& artOf, Rect into);

}  // namespace lockout
