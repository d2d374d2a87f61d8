/*
 * Renders one SVG fragment into a trimmed bitmap. The region is clipped to the stage and widened
 * to whole pixels, then the fragment is wrapped in an SVG document of that size and drawn onto a
 * cairo surface. A scan finds the box of visible pixels, and only that box is copied out,
 * converted to straight alpha. A region off the stage, a scale of zero or less, or a drawing with
 * no visible pixel gives an empty bitmap.
 */
#include "app/desktop/Rasterizer.h"

#include "app/render/Raster.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lockout::desktop {

namespace {

// The smallest box that holds every pixel that is not fully transparent.
bool coverage(const std::uint32_t* px, int stride, int w, int h, int& x0, int& y0, int& x1,
              int& y1) {
  // Starts inside out, so x1 is still -1 at the end if no row had a visible pixel.
  x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* row = px + static_cast<ptrdiff_t>(y) * stride;
    int first = 0;
    while (first < w && (row[first] >> 24) == 0) ++first;
    if (first == w) continue;
    // Needs no lower bound: the scan stops at `first` at the latest.
    int last = w - 1;
    while ((row[last] >> 24) == 0) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  return x1 >= 0;
}

}  // namespace

Bitmap rasterize(const std::string& defs, const std::string& content, Rect region, double scale) {
  Bitmap out;
  const Rect stage = Rect::of(0, 0, 960, 640);
  Rect r{std::max(region.x0, stage.x0), std::max(region.y0, stage.y0),
         std::min(region.x1, stage.x1), std::min(region.y1, stage.y1)};
  if (r.empty() || scale <= 0) return out;
  // Whole pixels of the stage's grid, so that pictures meet without seams.
  const int px0 = static_cast<int>(std::floor(r.x0 * scale));
  const int py0 = static_cast<int>(std::floor(r.y0 * scale));
  // Rounds outward: at scale 1.5, x from 10.5 to 20.5 becomes pixels 15 to 31.
  const int px1 = static_cast<int>(std::ceil(r.x1 * scale));
  const int py1 = static_cast<int>(std::ceil(r.y1 * scale));
  const int w = px1 - px0, h = py1 - py0;
  if (w <= 0 || h <= 0) return out;

  // The viewBox comes from the rounded pixels, not from `r`, so one unit stays `scale` pixels and
  // the art is not stretched.
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "width=\"" +
      std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" viewBox=\"" +
      std::to_string(px0 / scale) + " " + std::to_string(py0 / scale) + " " +
      std::to_string(w / scale) + " " + std::to_string(h / scale) + "\">" + defs + content +
      "</svg>";
  cairo_surface_t* surface = drawSvg(svg, w, h, "a piece of art");
  const auto* px = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  // Cairo gives the stride in bytes; the scans step in 32-bit pixels.
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  int x0, y0, x1, y1;
  if (coverage(px, stride, w, h, x0, y0, x1, y1)) {
    out.width = x1 - x0 + 1;
    out.height = y1 - y0 + 1;
    out.left = px0 + x0;
    out.top = py0 + y0;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    out.opaque = true;
    for (int y = 0; y < out.height; ++y) {
      const std::uint32_t* row = px + static_cast<ptrdiff_t>(y0 + y) * stride + x0;
      std::uint32_t* dst = out.pixels.data() + static_cast<size_t>(y) * out.width;
      for (int x = 0; x < out.width; ++x) {
        std::uint32_t p = row[x], a = p >> 24;
        if (a != 255) out.opaque = false;
        // Zero alpha must not reach the division below.
        if (a == 0 || a == 255) {
          dst[x] = a ? p : 0;
          continue;
        }
        // cairo keeps colour premultiplied by alpha; SDL blends straight colour.
        auto un = [a](std::uint32_t c) {
          // Adding a / 2 rounds to nearest: c = 64 at a = 128 gives 16384 / 128 = 128.
          return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
        };
        dst[x] = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
      }
    }
  }
  // `px` points into the surface, so it goes only after the copy.
  cairo_surface_destroy(surface);
  return out;
}

}  // namespace lockout::desktop
