// Points, rectangles and 2D affine transforms in stage units (960 by 640).
// Pieces never move in this game: every clip lives in stage coordinates, so
// a hit area is just a rectangle, possibly turned about a pivot.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace lockout {

struct Point {
  double x = 0;
  double y = 0;
};

// A point from outside (a front end, a kept attempt) as the game takes it:
// nothing for a coordinate that is not a number or is infinite, and a point
// far off the stage brought to where its coordinates stay plain numbers.
inline std::optional<Point> pressable(Point p) {
  constexpr double kFar = 1e6;
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
  return Point{std::clamp(p.x, -kFar, kFar), std::clamp(p.y, -kFar, kFar)};
}

struct Rect {
  double x0 = std::numeric_limits<double>::infinity();
  double y0 = std::numeric_limits<double>::infinity();
  double x1 = -std::numeric_limits<double>::infinity();
  double y1 = -std::numeric_limits<double>::infinity();

  static Rect of(double x, double y, double w, double h) { return {x, y, x + w, y + h}; }
  bool empty() const { return !(x0 <= x1 && y0 <= y1); }
  double width() const { return empty() ? 0 : x1 - x0; }
  double height() const { return empty() ? 0 : y1 - y0; }
  Point centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
  bool contains(Point p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
  bool contains(const Rect& r) const {
    return !empty() && !r.empty() && r.x0 >= x0 && r.x1 <= x1 && r.y0 >= y0 && r.y1 <= y1;
  }
  void add(Point p) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  void add(const Rect& r) {
    if (r.empty()) return;
    add(Point{r.x0, r.y0});
    add(Point{r.x1, r.y1});
  }
};

// Row-major affine matrix [a c e; b d f; 0 0 1], as SVG writes it.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  Matrix operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
  }
  static Matrix translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  static Matrix rotate(double degrees) {
    double r = degrees * M_PI / 180.0;
    return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
  }
  static Matrix rotateAbout(double degrees, Point pivot) {
    return translate(pivot.x, pivot.y) * rotate(degrees) * translate(-pivot.x, -pivot.y);
  }
  Rect bounds(const Rect& r) const {
    Rect out;
    if (r.empty()) return out;
    out.add(apply(Point{r.x0, r.y0}));
    out.add(apply(Point{r.x1, r.y0}));
    out.add(apply(Point{r.x0, r.y1}));
    out.add(apply(Point{r.x1, r.y1}));
    return out;
  }
};

}  // namespace lockout
