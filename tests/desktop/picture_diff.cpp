// picture-diff A.png B.png: how far two pictures of the same size differ, for
// the test that holds the desktop window to the stills of lockout-play.
// Prints the mean difference per channel (0..255) and the share of pixels
// that differ plainly (by more than a quarter on some channel); exits 1 when
// either passes its limit, 2 when a picture cannot be read.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: picture-diff A.png B.png [MEAN_LIMIT [PLAIN_SHARE_LIMIT]]\n";
    return 2;
  }
  const double meanLimit = argc > 3 ? std::atof(argv[3]) : 1.5;
  const double plainLimit = argc > 4 ? std::atof(argv[4]) : 0.002;
  cairo_surface_t* a = cairo_image_surface_create_from_png(argv[1]);
  cairo_surface_t* b = cairo_image_surface_create_from_png(argv[2]);
  for (auto [s, name] : {std::pair{a, argv[1]}, std::pair{b, argv[2]}})
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      std::cerr << name << ": cannot read the picture\n";
      return 2;
    }
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) {
    std::cerr << "the pictures differ in size: " << w << "x" << h << " and "
              << cairo_image_surface_get_width(b) << "x" << cairo_image_surface_get_height(b)
              << "\n";
    return 1;
  }
  const int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
  const auto* pa = cairo_image_surface_get_data(a);
  const auto* pb = cairo_image_surface_get_data(b);
  double sum = 0;
  long plain = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto u = *reinterpret_cast<const std::uint32_t*>(pa + y * sa + x * 4);
      auto v = *reinterpret_cast<const std::uint32_t*>(pb + y * sb + x * 4);
      int most = 0;
      for (int shift : {0, 8, 16}) {
        int d =
            std::abs(static_cast<int>((u >> shift) & 255) - static_cast<int>((v >> shift) & 255));
        sum += d;
        most = std::max(most, d);
      }
      if (most > 64) ++plain;
    }
  const double mean = sum / (3.0 * w * h), share = static_cast<double>(plain) / (w * h);
  std::cout << "mean difference " << mean << ", plainly different pixels " << share * 100 << "%\n";
  cairo_surface_destroy(a);
  cairo_surface_destroy(b);
  return mean <= meanLimit && share <= plainLimit ? 0 : 1;
}
