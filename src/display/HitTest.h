// The one place that decides which clip a press reaches: skip what is hidden,
// visit children from the topmost down, then the clip itself. A clip that
// takes no presses lets the press fall through to what lies beneath it; a
// clip that takes presses as a whole answers for all of its children.
#pragma once

#include "display/Clip.h"

namespace lockout {

// The clip under the point, or nullptr.
Clip* hitTest(Clip& root, Point p);

// The direct child of `ancestor` that holds `clip` (or `clip` itself when it
// already is one), or nullptr when `clip` does not lie under `ancestor`.
Clip* childOf(Clip& ancestor, Clip* clip);

}  // namespace lockout
