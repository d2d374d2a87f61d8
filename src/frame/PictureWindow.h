// A window that shows pictures its art does not hold (the notebook's pages):
// the front ends draw its markup, in stage units, above the window's art.
#pragma once

#include <string>

namespace lockout {

class PictureWindow {
 public:
  virtual ~PictureWindow() = default;
  // The pictures as they show now, as SVG markup; made when first asked
  // for after a change, and kept.
  virtual const std::string& picturesSvg() = 0;
};

}  // namespace lockout
