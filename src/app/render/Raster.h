// Turns SVG text into a PNG file with librsvg and cairo (desktop tools only).
#pragma once

#include <string>

namespace lockout {

// Throws std::runtime_error naming the file when drawing or writing fails.
void writePng(const std::string& svg, const std::string& file, double scale = 1.0);

}  // namespace lockout
