#include "display/TapAreas.h"

#include <algorithm>
#include <vector>

namespace lockout {

namespace {

Rect atLeast(Rect r, double least) {
  Point c = r.centre();
  if (r.width() < least) r.x0 = c.x - least / 2, r.x1 = c.x + least / 2;
  if (r.height() < least) r.y0 = c.y - least / 2, r.y1 = c.y + least / 2;
  return r;
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Splits the overlap of the widened areas `wa` and `wb` at the middle of the
// gap between the drawings `a` and `b`, across the axis where that gap is
// wider. Drawings that overlap themselves are left as they are.
void part(const Rect& a, const Rect& b, Rect& wa, Rect& wb) {
  const double gapX = std::max(b.x0 - a.x1, a.x0 - b.x1);
  const double gapY = std::max(b.y0 - a.y1, a.y0 - b.y1);
  if (gapX < 0 && gapY < 0) return;
  if (gapX >= gapY) {
    const bool aLeft = a.x1 <= b.x0;
    const double m = aLeft ? (a.x1 + b.x0) / 2 : (b.x1 + a.x0) / 2;
    Rect& left = aLeft ? wa : wb;
    Rect& right = aLeft ? wb : wa;
    left.x1 = std::min(left.x1, m);
    right.x0 = std::max(right.x0, m);
  } else {
    const bool aAbove = a.y1 <= b.y0;
    const double m = aAbove ? (a.y1 + b.y0) / 2 : (b.y1 + a.y0) / 2;
    Rect& above = aAbove ? wa : wb;
    Rect& below = aAbove ? wb : wa;
    above.y1 = std::min(above.y1, m);
    below.y0 = std::max(below.y0, m);
  }
}

}  // namespace

void widenTapAreas(Clip& window, double least) {
  std::vector<Clip*> buttons;
  std::vector<Rect> drawn, wide;
  for (const auto& c : window.children()) {
    if (!c->takesPresses() || !(c->hasPressHandler() || c->hasClickHandler())) continue;
    buttons.push_back(c.get());
    drawn.push_back(c->hitArea());
    wide.push_back(atLeast(c->hitArea(), least));
  }
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j)
      if (overlap(wide[i], wide[j])) part(drawn[i], drawn[j], wide[i], wide[j]);
  for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->setHitRect(wide[i]);
}

}  // namespace lockout
