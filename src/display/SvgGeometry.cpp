/*
 * Turns SVG attribute text into numbers, matrices and bounding boxes. Scanner is the shared reader
 * underneath: parseNumbers and parseLength drive it directly, and parseTransform gets its
 * arguments through parseNumbers. addPathBounds walks path data with one Scanner, carrying the
 * current point, the subpath start and the last control point from command to command, and hands
 * curves to addCubic, addQuad and addArc. These sample the curve in path coordinates and put each
 * sample through the matrix before it widens the box, so a rotated shape is measured by its
 * rotated outline.
 */
#include "display/SvgGeometry.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace lockout::svg {
namespace {

// A cursor over SVG number lists: numbers separated by spaces and commas, as
// the SVG grammar allows ("10-5" is two numbers, ".5.5" too).
struct Scanner {
  std::string_view s;
  size_t i = 0;

  void skipSeparators() {
    while (i < s.size() && (std::isspace(static_cast<unsigned char>(s[i])) || s[i] == ',')) ++i;
  }
  bool atEnd() {
    skipSeparators();
    return i >= s.size();
  }
  // Finds the extent of the number by hand first, then converts just that slice. When the text is
  // no number the cursor goes back to where the number began, so that addPathBounds can quote the
  // offending text.
  bool number(double& out) {
    skipSeparators();
    if (i >= s.size()) return false;
    size_t start = i;
    if (s[i] == '+' || s[i] == '-') ++i;
    bool digits = false, dot = false;
    while (i < s.size()) {
      char c = s[i];
      if (std::isdigit(static_cast<unsigned char>(c))) {
        digits = true;
      } else if (c == '.' && !dot) {
        dot = true;
      } else {
        break;
      }
      ++i;
    }
    if (!digits) {
      i = start;
      return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
      // An exponent counts only when a digit follows, so the cursor stays on the letter otherwise:
      // "3em" reads as 3 and leaves "em" for parseLength to refuse.
      size_t e = i + 1;
      if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
      if (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) {
        i = e;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
      }
    }
    // A number too large or too small for a double ("1e999", "1e-999") is
    // no number: art that needs one is at fault, not given a made-up value.
    const char* first = s.data() + start;
    if (*first == '+') ++first;  // from_chars takes no plus sign
#if defined(__cpp_lib_to_chars)
    auto [end, ec] = std::from_chars(first, s.data() + i, out);
    if (ec != std::errc() || end != s.data() + i || !std::isfinite(out)) {
      i = start;
      return false;
    }
#else
    // The browser's C++ library has no from_chars for doubles: strtod on a
    // copy in a stack buffer (the game's locale is always "C").
    char buf[64];
    size_t n = std::min(static_cast<size_t>(s.data() + i - first), sizeof buf - 1);
    std::copy(first, first + n, buf);
    buf[n] = '\0';
    // strtod sets errno on a range error but does not clear it on success; a leftover ERANGE would
    // refuse a good number.
    errno = 0;
    out = std::strtod(buf, nullptr);
    if (errno == ERANGE || !std::isfinite(out)) {
      i = start;
      return false;
    }
#endif
    return true;
  }
  // Arc flags may be written without separators ("a1 1 0 00 1 1").
  bool flag(double& out) {
    skipSeparators();
    if (i < s.size() && (s[i] == '0' || s[i] == '1')) {
      out = s[i] - '0';
      ++i;
      return true;
    }
    return false;
  }
};

void addArc(Point from, double rx, double ry, double phiDeg, bool large, bool sweep, Point to,
            const Matrix& m, Rect& box) {
  // Endpoint to centre parameterisation, then sampled: exact to well under a pixel.
  box.add(m.apply(to));
  // With a zero radius the arc is a straight line, which the end point added above completes.
  if (rx == 0 || ry == 0) return;
  rx = std::fabs(rx);
  ry = std::fabs(ry);
  double phi = phiDeg * M_PI / 180, cp = std::cos(phi), sp = std::sin(phi);
  double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
  double x1 = cp * dx + sp * dy, y1 = -sp * dx + cp * dy;
  double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  // Radii too small to span the two points grow until they just do. From (0,0) to (10,0) with
  // radius 3, x1 is -5 and lambda 25/9, so the radius becomes 5 and the centre falls midway.
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  // After the scaling above num should be zero, but rounding can leave it slightly negative; the
  // clamp keeps sqrt from giving NaN.
  double coef = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
  // Two ellipses pass through both points; the sign picks the centre that suits the flags.
  if (large == sweep) coef = -coef;
  double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
  double cx = cp * cxp - sp * cyp + (from.x + to.x) / 2;
  double cy = sp * cxp + cp * cyp + (from.y + to.y) / 2;
  auto angle = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  double t1 = angle(1, 0, (x1 - cxp) / rx, (y1 - cyp) / ry);
  double dt = angle((x1 - cxp) / rx, (y1 - cyp) / ry, (-x1 - cxp) / rx, (-y1 - cyp) / ry);
  // atan2 gives the shorter way round, so dt takes a full turn when its sign disagrees with the
  // sweep: -90 degrees with sweep set becomes 270.
  if (!sweep && dt > 0) dt -= 2 * M_PI;
  if (sweep && dt < 0) dt += 2 * M_PI;
  // Samples lie at most 360/64, about 5.6 degrees, apart, so an extreme halfway between two is
  // missed by about 0.12% of the radius.
  const int steps = 64;
  for (int k = 0; k <= steps; ++k) {
    double t = t1 + dt * k / steps;
    double ex = rx * std::cos(t), ey = ry * std::sin(t);
    box.add(m.apply({cp * ex - sp * ey + cx, sp * ex + cp * ey + cy}));
  }
}

// Samples the curve because its control points may lie well outside it: with end points at y 0 and
// both controls at y 40, the curve reaches only 30. The loop starts at 1 because p0 is the end of
// the step before; at k = 32 the weights are 0, 0, 0, 1, which gives p3 itself.
void addCubic(Point p0, Point p1, Point p2, Point p3, const Matrix& m, Rect& box) {
  const int steps = 32;
  for (int k = 1; k <= steps; ++k) {
    double t = double(k) / steps, u = 1 - t;
    double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    box.add(m.apply(
        {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y}));
  }
}

void addQuad(Point p0, Point p1, Point p2, const Matrix& m, Rect& box) {
  const int steps = 32;
  for (int k = 1; k <= steps; ++k) {
    double t = double(k) / steps, u = 1 - t;
    box.add(m.apply({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x,
                     u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y}));
  }
}

}  // namespace

// The unit must touch the number: "12px " passes once the trailing space is trimmed, while "12 px"
// and "12%" are refused.
std::optional<double> parseLength(std::string_view text) {
  Scanner sc{text};
  double v;
  if (!sc.number(v)) return std::nullopt;
  std::string_view rest = text.substr(sc.i);
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back())))
    rest.remove_suffix(1);
  if (!rest.empty() && rest != "px") return std::nullopt;
  return v;
}

// Appends to `out` without clearing it, and numbers read before a bad one stay there. Empty text
// succeeds and adds nothing.
bool parseNumbers(std::string_view text, std::vector<double>& out) {
  Scanner sc{text};
  double v;
  while (!sc.atEnd()) {
    if (!sc.number(v)) return false;
    out.push_back(v);
  }
  return true;
}

std::optional<Matrix> parseTransform(std::string_view text) {
  Matrix result;
  size_t i = 0;
  while (true) {
    while (i < text.size() && (std::isspace(static_cast<unsigned char>(text[i])) || text[i] == ','))
      ++i;
    if (i >= text.size()) return result;
    size_t open = text.find('(', i), close = text.find(')', i);
    // Searching for both from `i` lets a stray ")" ahead of the next "(" show up as close < open.
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
      return std::nullopt;
    std::string_view name = text.substr(i, open - i);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
      name.remove_suffix(1);
    std::vector<double> v;
    if (!parseNumbers(text.substr(open + 1, close - open - 1), v)) return std::nullopt;
    Matrix t;
    if (name == "matrix" && v.size() == 6) {
      t = {v[0], v[1], v[2], v[3], v[4], v[5]};
    } else if (name == "translate" && (v.size() == 1 || v.size() == 2)) {
      t = Matrix::translate(v[0], v.size() == 2 ? v[1] : 0);
    } else if (name == "scale" && (v.size() == 1 || v.size() == 2)) {
      t = Matrix::scale(v[0], v.size() == 2 ? v[1] : v[0]);
    } else if (name == "rotate" && (v.size() == 1 || v.size() == 3)) {
      t = v.size() == 3 ? Matrix::rotateAbout(v[0], {v[1], v[2]}) : Matrix::rotate(v[0]);
    } else if (name == "skewX" && v.size() == 1) {
      t = {1, 0, std::tan(v[0] * M_PI / 180), 1, 0, 0};
    } else if (name == "skewY" && v.size() == 1) {
      t = {1, std::tan(v[0] * M_PI / 180), 0, 1, 0, 0};
    } else {
      // An unknown name or a wrong count of arguments refuses the whole list, so no transform is
      // silently left out.
      return std::nullopt;
    }
    result = result * t;
    i = close + 1;
  }
}

// On failure `box` keeps the points of the commands that came before the fault.
bool addPathBounds(std::string_view d, const Matrix& m, Rect& box, std::string& error) {
  Scanner sc{d};
  Point cur, start, lastCtrl;
  char cmd = 0, prev = 0;
  auto need = [&](double& v) {
    if (sc.number(v)) return true;
    error = "bad number in path data near \"" + std::string(d.substr(sc.i, 12)) + "\"";
    return false;
  };
  while (!sc.atEnd()) {
    char c = d[sc.i];
    if (std::isalpha(static_cast<unsigned char>(c))) {
      cmd = c;
      ++sc.i;
    } else if (cmd == 0) {
      error = "path data must start with a command";
      return false;
    } else if (cmd == 'Z' || cmd == 'z') {
      // A closepath reads no numbers, so repeating it here would leave the cursor in place and the
      // loop would not end.
      error = "numbers after a closepath";
      return false;
    } else if (cmd == 'M') {
      cmd = 'L';  // coordinates after a moveto are linetos
    } else if (cmd == 'm') {
      cmd = 'l';
    }
    bool rel = std::islower(static_cast<unsigned char>(cmd));
    // Taken once per command, so the control points and the end point of a relative curve are all
    // offsets from where the curve begins.
    Point base = rel ? cur : Point{0, 0};
    double x, y, x1, y1, x2, y2;
    switch (std::toupper(static_cast<unsigned char>(cmd))) {
      case 'M':
        if (!need(x) || !need(y)) return false;
        cur = start = {base.x + x, base.y + y};
        box.add(m.apply(cur));
        break;
      case 'L':
        if (!need(x) || !need(y)) return false;
        cur = {base.x + x, base.y + y};
        box.add(m.apply(cur));
        break;
      case 'H':
        if (!need(x)) return false;
        cur.x = (rel ? cur.x : 0) + x;
        box.add(m.apply(cur));
        break;
      case 'V':
        if (!need(y)) return false;
        cur.y = (rel ? cur.y : 0) + y;
        box.add(m.apply(cur));
        break;
      case 'C': {
        if (!need(x1) || !need(y1) || !need(x2) || !need(y2) || !need(x) || !need(y)) return false;
        Point c1{base.x + x1, base.y + y1}, c2{base.x + x2, base.y + y2},
            to{base.x + x, base.y + y};
        addCubic(cur, c1, c2, to, m, box);
        lastCtrl = c2;
        cur = to;
        break;
      }
      case 'S': {
        if (!need(x2) || !need(y2) || !need(x) || !need(y)) return false;
        char p = static_cast<char>(std::toupper(static_cast<unsigned char>(prev)));
        // The first control point mirrors the last one about the current point: (8,10) about
        // (10,10) gives (12,10). That holds only right after another cubic; other commands leave
        // lastCtrl stale or set it for a quadratic, so the current point is used instead.
        Point c1 =
            (p == 'C' || p == 'S') ? Point{2 * cur.x - lastCtrl.x, 2 * cur.y - lastCtrl.y} : cur;
        Point c2{base.x + x2, base.y + y2}, to{base.x + x, base.y + y};
        addCubic(cur, c1, c2, to, m, box);
        lastCtrl = c2;
        cur = to;
        break;
      }
      case 'Q': {
        if (!need(x1) || !need(y1) || !need(x) || !need(y)) return false;
        Point c1{base.x + x1, base.y + y1}, to{base.x + x, base.y + y};
        addQuad(cur, c1, to, m, box);
        lastCtrl = c1;
        cur = to;
        break;
      }
      case 'T': {
        if (!need(x) || !need(y)) return false;
        char p = static_cast<char>(std::toupper(static_cast<unsigned char>(prev)));
        Point c1 =
            (p == 'Q' || p == 'T') ? Point{2 * cur.x - lastCtrl.x, 2 * cur.y - lastCtrl.y} : cur;
        Point to{base.x + x, base.y + y};
        addQuad(cur, c1, to, m, box);
        // The mirrored point is stored, so a run of T commands keeps alternating: after "M0 0 Q5
        // 10 10 0", "T20 0" uses (15,-10) and a further "T30 0" uses (25,10).
        lastCtrl = c1;
        cur = to;
        break;
      }
      case 'A': {
        double rx, ry, rot, large, sweep;
        if (!need(rx) || !need(ry) || !need(rot)) return false;
        // The flags take one character each, since number() would swallow what follows: in "0110
        // 5" they are 0 and 1, and the end point is 10, 5.
        if (!sc.flag(large) || !sc.flag(sweep)) {
          error = "bad arc flag in path data";
          return false;
        }
        if (!need(x) || !need(y)) return false;
        Point to{base.x + x, base.y + y};
        addArc(cur, rx, ry, rot, large != 0, sweep != 0, to, m, box);
        cur = to;
        break;
      }
      case 'Z':
        // A relative command after the closepath counts from the subpath start: "m10 10 h5 z l1 1"
        // ends at (11,11).
        cur = start;
        break;
      default:
        error = std::string("unknown path command '") + cmd + "'";
        return false;
    }
    // Stored after the moveto rewrite and with its case kept, which is why S and T compare it in
    // upper case.
    prev = cmd;
  }
  return true;
}

}  // namespace lockout::svg
