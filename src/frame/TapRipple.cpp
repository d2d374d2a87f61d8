#include "frame/TapRipple.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lockout {

namespace {

std::string num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

// A small closed padlock centred at x, y, in the outline colour on white, so
// that it reads on any wall.
std::string padlock(double x, double y, double opacity) {
  const std::string o = num(opacity);
  return "<g stroke=\"#3a3a3a\" stroke-opacity=\"" + o + "\" fill-opacity=\"" + o + "\">" +
         "<path d=\"M" + num(x - 8) + " " + num(y - 2) + " v-7 a8 8 0 0 1 16 0 v7\" " +
         "fill=\"none\" stroke-width=\"4.5\"/><rect x=\"" + num(x - 13) + "\" y=\"" + num(y - 3) +
         "\" width=\"26\" height=\"20\" rx=\"3\" fill=\"#f2c14e\" " +
         "stroke-width=\"2.5\"/><circle cx=\"" + num(x) + "\" cy=\"" + num(y + 6) +
         "\" r=\"3\" fill=\"#3a3a3a\" stroke=\"none\"/></g>";
}

}  // namespace

std::string rippleSvg(const Tap& tap, double ageMs) {
  if (ageMs < 0 || ageMs >= tap.lastsMs()) return {};
  if (ageMs >= Tap::kRippleMs) {
    // The ring is over; the padlock stays a moment, then fades.
    const double left = 1 - (ageMs - Tap::kRippleMs) / (tap.lastsMs() - Tap::kRippleMs);
    return padlock(tap.at.x, tap.at.y - 34, std::min(1.0, 2 * left));
  }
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
  std::string out = "<circle cx=\"" + num(x) + "\" cy=\"" + num(tap.at.y) + "\" r=\"" + num(r) +
                    "\" fill=\"none\" stroke=\"" + colour +
                    "\" stroke-width=\"6\" stroke-opacity=\"" + num(opacity) + "\"/><circle cx=\"" +
                    num(x) + "\" cy=\"" + num(tap.at.y) + "\" r=\"" + num(r + 4) +
                    "\" fill=\"none\" stroke=\"#1d1d1d\" stroke-width=\"2\" stroke-opacity=\"" +
                    num(opacity * 0.7) + "\"/>";
  // The padlock shakes with the ring, above the thumb.
  if (tap.locked) out += padlock(x, tap.at.y - 34, 1);
  return out;
}

}  // namespace lockout
