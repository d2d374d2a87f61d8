// Turns SVG text into pixels with librsvg and cairo (desktop tools and the
// desktop game only; the core never draws).
#pragma once

#include <cairo.h>

#include <string>

namespace lockout {

// Draws `svg` into a new w by h ARGB surface, which the caller destroys;
// throws std::runtime_error saying what `what` could not be read or drawn.
cairo_surface_t* drawSvg(const std::string& svg, int w, int h, const std::string& what);

// Throws std::runtime_error naming the file when drawing or writing fails.
void writePng(const std::string& svg, const std::string& file, double scale = 1.0);

}  // namespace lockout
