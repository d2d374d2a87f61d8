/*
 * Draws SVG text into cairo surfaces, recolours the pixels for the vision asked for and writes
 * them out as PNG. A single stage goes straight through draw, seenAs and save; a sheet first
 * composes its cells on one large surface, then takes the same last two steps. Each Surface frees
 * its cairo surface when it goes out of scope, so an exception on the way leaves none behind.
 */
#include "app/art/Picture.h"

#ifdef LOCKOUT_HAVE_RSVG

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include "app/render/Raster.h"

namespace lockout {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface draw(const std::string& svg, int w, int h, const std::string& what) {
  return {drawSvg(svg, w, h, what), &cairo_surface_destroy};
}

// The pixels are changed behind cairo's back: the flush finishes pending drawing before they are
// read, and marking them dirty makes cairo drop what it cached of the old ones.
void seenAs(Vision vision, cairo_surface_t* s) {
  cairo_surface_flush(s);
  simulateVision(vision, cairo_image_surface_get_data(s), cairo_image_surface_get_width(s),
                 cairo_image_surface_get_height(s), cairo_image_surface_get_stride(s));
  cairo_surface_mark_dirty(s);
}

void save(cairo_surface_t* s, const std::string& file) {
  cairo_status_t status = cairo_surface_write_to_png(s, file.c_str());
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(file +
                             ": cannot write the picture: " + cairo_status_to_string(status));
}

// A cell: the title line, the picture and the hub side by side, the steps under them.
constexpr int kThumbW = 240, kThumbH = 160, kPad = 10, kGap = 8, kLine = 16, kCaptionLines = 3;
constexpr int kCellW = 2 * kPad + 2 * kThumbW + kGap;
// With the values above a cell is 508 wide (20 + 480 + 8) and 248 high (20 + 16 + 160 + 4 + 48).
constexpr int kCellH = 2 * kPad + kLine + kThumbH + 4 + kCaptionLines * kLine;
constexpr int kColumns = 4, kMargin = 8;

std::vector<std::string> captionOf(const SheetCell& cell) {
  std::vector<std::string> lines;
  auto text = [](const SheetStep& s) { return std::to_string(s.line) + "  " + s.command; };
  size_t n = cell.steps.size();
  for (size_t i = 0; i < n && lines.size() < kCaptionLines; ++i) {
    // When the steps do not all fit, the last line sums up the rest: three steps give three lines,
    // five give two and then "... 3 more", with the script line of the fifth.
    if (n > kCaptionLines && lines.size() == kCaptionLines - 1) {
      lines.push_back("... " + std::to_string(n - i) + " more, to line " +
                      std::to_string(cell.steps.back().line));
      break;
    }
    lines.push_back(text(cell.steps[i]));
  }
  return lines;
}

void label(cairo_t* cr, double x, double y, const std::string& text, double grey) {
  cairo_set_source_rgb(cr, grey, grey, grey);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

}  // namespace

void writeStagePng(const std::string& svg, const std::string& file, Vision vision) {
  Surface s = draw(svg, 960, 640, "the stage picture");
  seenAs(vision, s.get());
  save(s.get(), file);
}

void writeSheetPng(const std::vector<SheetCell>& cells, const std::string& file, Vision vision) {
  // An empty list must stop here, since it would make columns zero and the next division fail.
  if (cells.empty()) throw std::runtime_error(file + ": the script shows no scene to draw");
  int columns = std::min<int>(kColumns, static_cast<int>(cells.size()));
  // Rounds up: five cells in four columns take (5 + 3) / 4 = 2 rows.
  int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  Surface sheet{
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kMargin + columns * (kCellW + kMargin),
                                 kMargin + rows * (kCellH + kMargin)),
      &cairo_surface_destroy};
  cairo_t* cr = cairo_create(sheet.get());
  cairo_set_source_rgb(cr, 0.16, 0.16, 0.17);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 13);
  // Keyed by the SVG text itself, so cells with equal hubs share one surface.
  std::map<std::string, Surface> hubs;  // the hub rarely changes: draw each look once
  try {
    for (size_t i = 0; i < cells.size(); ++i) {
      const SheetCell& cell = cells[i];
      double x = kMargin + static_cast<double>(i % columns) * (kCellW + kMargin);
      double y = kMargin + static_cast<double>(i / columns) * (kCellH + kMargin);
      cairo_set_source_rgb(cr, 0.27, 0.27, 0.29);
      cairo_rectangle(cr, x, y, kCellW, kCellH);
      cairo_fill(cr);
      double top = y + kPad + kLine;
      label(cr, x + kPad, top - 4, cell.title, 1.0);
      label(cr, x + kPad + kThumbW + kGap, top - 4, "hub", 0.8);
      Surface picture = draw(cell.picture, kThumbW, kThumbH, cell.title);
      cairo_set_source_surface(cr, picture.get(), x + kPad, top);
      cairo_paint(cr);
      auto hub = hubs.find(cell.hub);
      if (hub == hubs.end())
        hub = hubs.emplace(cell.hub, draw(cell.hub, kThumbW, kThumbH, "the hub")).first;
      cairo_set_source_surface(cr, hub->second.get(), x + kPad + kThumbW + kGap, top);
      cairo_paint(cr);
      // Text is placed by its baseline, here 4 pixels above the bottom of the first caption line.
      double line = top + kThumbH + 4 + kLine - 4;
      for (const auto& text : captionOf(cell)) {
        label(cr, x + kPad, line, text, 0.93);
        line += kLine;
      }
    }
  } catch (...) {
    // The context is a bare pointer, so it is released by hand on both ways out.
    cairo_destroy(cr);
    throw;
  }
  cairo_destroy(cr);
  // Done once on the finished sheet, so titles and captions are recoloured along with the
  // pictures.
  seenAs(vision, sheet.get());
  save(sheet.get(), file);
}

}  // namespace lockout

#endif  // LOCKOUT_HAVE_RSVG
