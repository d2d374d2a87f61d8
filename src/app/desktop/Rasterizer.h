// Turns a piece of a clip's art into pixels with librsvg (through cairo): the
// piece alone, drawn at the window's scale on the stage's pixel grid and cut
// down to what it covers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "display/Geometry.h"

namespace lockout::desktop {

struct Bitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;  // in pixels from the stage's top-left corner
  // Straight (not premultiplied) alpha, 0xAARRGGBB, row after row.
  std::vector<std::uint32_t> pixels;
  bool opaque = false;  // every pixel fully covered: it may be copied without blending
  bool empty() const { return width == 0 || height == 0; }
};

// Draws `content` (SVG elements in stage units, with `defs` they refer to)
// within `region` of the stage at `scale` pixels per unit. Throws
// std::runtime_error when librsvg cannot read it.
Bitmap rasterize(const std::string& defs, const std::string& content, Rect region, double scale);

}  // namespace lockout::desktop
