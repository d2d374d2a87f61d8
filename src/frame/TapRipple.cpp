#include "frame/TapRipple.h"

#include <cmath>
#include <cstdio>

namespace lockout {

namespace {

std::string num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

}  // namespace

std::string rippleSvg(const Tap& tap, double ageMs) {
  if (ageMs < 0 || ageMs >= Tap::kRippleMs) return {};
  const double t = ageMs / Tap::kRippleMs;  // 0 to 1
  // Grows fast, then slows, and fades as it goes.
  const double grown = 1 - (1 - t) * (1 - t);
  const double r = 10 + 30 * grown;
  const double fade = 1 - t * t;
  double x = tap.at.x;
  const char* colour = "#fffbe6";
  double opacity = 0.95 * fade;
  if (tap.nothingHappened) {
    // Dimmer and grey, and a small shake from side to side, dying away.
    colour = "#a9a59a";
    opacity = 0.7 * fade;
    x += 6 * (1 - t) * std::sin(t * 6 * 3.14159265358979);
  }
  return "<circle cx=\"" + num(x) + "\" cy=\"" + num(tap.at.y) + "\" r=\"" + num(r) +
         "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"6\" stroke-opacity=\"" +
         num(opacity) + "\"/><circle cx=\"" + num(x) + "\" cy=\"" + num(tap.at.y) + "\" r=\"" +
         num(r + 4) + "\" fill=\"none\" stroke=\"#1d1d1d\" stroke-width=\"2\" stroke-opacity=\"" +
         num(opacity * 0.7) + "\"/>";
}

}  // namespace lockout
