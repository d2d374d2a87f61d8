// The art tool's pictures as PNG files: one stage, or a contact sheet of
// cells, each seen with the colour vision asked for. Needs librsvg.
#pragma once

#include <string>
#include <vector>

#include "app/art/Sheet.h"
#include "app/art/Vision.h"

namespace lockout {

// Both throw std::runtime_error naming the file when drawing or writing fails.
void writeStagePng(const std::string& svg, const std::string& file, Vision vision);
void writeSheetPng(const std::vector<SheetCell>& cells, const std::string& file, Vision vision);

}  // namespace lockout
