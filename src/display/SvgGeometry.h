// Bounding boxes of SVG geometry: transforms, basic shapes and path data with
// every command (curves and arcs included). The core computes hit areas
// itself, so that the desktop, the browser and the tests agree to the pixel.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/Geometry.h"

namespace lockout::svg {

// Parses a transform list ("translate(10 20) rotate(45)"); nothing on a syntax error.
std::optional<Matrix> parseTransform(std::string_view text);
// Adds the points of path data, after `m`, to `box`; false on a syntax error,
// with the reason in `error`.
bool addPathBounds(std::string_view d, const Matrix& m, Rect& box, std::string& error);
// Parses a list of numbers ("1,2 3 4"); false on anything else.
bool parseNumbers(std::string_view text, std::vector<double>& out);
// A length such as "12", "12.5px" or "-3e2"; nothing when it is not one.
std::optional<double> parseLength(std::string_view text);

}  // namespace lockout::svg
