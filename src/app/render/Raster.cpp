/*
 * Renders SVG text to a cairo image in memory through librsvg, and saves the stage as a PNG on top
 * of that.
 */
#include "app/render/Raster.h"

#include <librsvg/rsvg.h>

#include <stdexcept>

namespace lockout {

// The caller owns the returned surface and must destroy it, as writePng does; on failure it throws
// and leaves nothing to release.
cairo_surface_t* drawSvg(const std::string& svg, int w, int h, const std::string& what) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    std::string why = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error("librsvg cannot read " + what + ": " + why);
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
  bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
  // Copies the message before the error holding it is freed.
  std::string why = ok ? "" : (error ? error->message : "unknown error");
  if (error) g_error_free(error);
  cairo_destroy(cr);
  g_object_unref(handle);
  if (!ok) {
    cairo_surface_destroy(surface);
    throw std::runtime_error("librsvg cannot draw " + what + ": " + why);
  }
  cairo_surface_flush(surface);
  return surface;
}

void writePng(const std::string& svg, const std::string& file, double scale) {
  // The casts cut fractions off: scale 0.5 gives 480 by 320, 0.333 gives 319 by 213.
  const int w = static_cast<int>(960 * scale), h = static_cast<int>(640 * scale);
  cairo_surface_t* surface = drawSvg(svg, w, h, "the stage picture");
  cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  // Destroyed before the status is looked at, so the throw below leaks no surface.
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(file + ": cannot write the picture: " + cairo_status_to_string(status));
}

}  // namespace lockout
