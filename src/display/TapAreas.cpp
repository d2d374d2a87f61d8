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

// What the piece draws as it stands (its frame, its turn).
Rect drawing(const Clip& c) {
  return c.drawnArea();
}

Rect hull(Rect a, const Rect& b) {
  a.add(b);
  return a;
}

Rect meet(const Rect& a, const Rect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The square round `d`, kept out of the way of the other pieces `others`
// (their drawings `drawn`; `self` is d's own index).
Rect roomFor(const std::vector<ClipPtr>& others, const std::vector<Rect>& drawn, size_t self,
             Rect wide) {
  const Rect& d = drawn[self];
  for (size_t j = 0; j < others.size(); ++j) {
    const Rect& o = drawn[j];
    const Clip& other = *others[j];
    // A piece that neither reacts nor takes presses (a picture of a state)
    // lets every tap through: it is no cover and no neighbour.
    if (j == self || o.empty() || (!other.takesPresses() && !other.hasPressHandler()) ||
        !overlap(wide, o))
      continue;
    if (overlap(d, o)) {
      // Drawn over it, the other piece may hide it: the tap area keeps
      // within what the two draw together. Beneath it, the piece is on top
      // there anyway.
      if (j > self) wide = meet(wide, hull(o, d));
      continue;
    }
    Rect theirs = o;
    part(d, o, wide, theirs);
  }
  return wide;
}

}  // namespace

void widenScenePieces(Clip& scene, double least) {
  const auto& pieces = scene.children();
  std::vector<Rect> drawn;
  for (const auto& c : pieces) drawn.push_back(drawing(*c));
  for (size_t i = 0; i < pieces.size(); ++i) {
    Clip& c = *pieces[i];
    const Rect& d = drawn[i];
    c.setTapArea(std::nullopt);
    if (!c.hasPressHandler() || d.empty() || (d.width() >= least && d.height() >= least)) continue;
    const Rect square = atLeast(d, least);
    Rect wide = roomFor(pieces, drawn, i, square);
    // Kept from one side, the square grows on the other, as far as it may.
    Rect again = wide;
    if (double lack = least - wide.width(); lack > 0) {
      if (wide.x0 > square.x0)
        again.x1 += lack;
      else
        again.x0 -= lack;
    }
    if (double lack = least - wide.height(); lack > 0) {
      if (wide.y0 > square.y0)
        again.y1 += lack;
      else
        again.y0 -= lack;
    }
    if (again.width() != wide.width() || again.height() != wide.height())
      wide = roomFor(pieces, drawn, i, again);
    c.setTapArea(wide);
  }
}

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
