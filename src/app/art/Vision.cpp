/*
 * Recolours premultiplied pixels in place through a 3 by 3 matrix. Each pixel is divided by its
 * alpha, decoded to linear light, multiplied by the matrix, encoded again and multiplied by the
 * same alpha, which itself never changes. Normal vision has no matrix and leaves the pixels as
 * they are.
 */
#include "app/art/Vision.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace lockout {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Rows give the red, green and blue seen from the linear red, green and blue shown.
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
// The rows of all three matrices add up to one within rounding, so a neutral grey stays the same
// grey.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
// Grey: the relative luminance (Rec. 709 primaries) on every channel.
constexpr Matrix kGrey{
    {{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}};

double toLinear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The clamp matters because some matrix entries are negative: pure blue gives red -0.228 under
// deuteranopia. Unclamped, that would wrap round when cast to unsigned and come out as full red.
double toEncoded(double l) {
  l = std::clamp(l, 0.0, 1.0);
  return l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
}

// Built on first use; a channel has just 256 values, so decoding needs no pow for each pixel.
const std::array<double, 256>& linearTable() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = toLinear(i / 255.0);
    return t;
  }();
  return table;
}

const Matrix* matrixOf(Vision v) {
  switch (v) {
    case Vision::Deuteranopia:
      return &kDeuteranopia;
    case Vision::Protanopia:
      return &kProtanopia;
    case Vision::Grey:
      return &kGrey;
    case Vision::Normal:
      break;
  }
  return nullptr;
}

}  // namespace

std::optional<Vision> visionNamed(const std::string& name) {
  if (name == "deuteranopia") return Vision::Deuteranopia;
  if (name == "protanopia") return Vision::Protanopia;
  if (name == "grey" || name == "gray") return Vision::Grey;
  if (name == "normal") return Vision::Normal;
  return std::nullopt;
}

void simulateVision(Vision vision, unsigned char* pixels, int width, int height, int stride) {
  const Matrix* m = matrixOf(vision);
  if (!m) return;
  const auto& linear = linearTable();
  for (int y = 0; y < height; ++y) {
    unsigned char* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x) {
      std::uint32_t p;
      std::memcpy(&p, row + 4 * x, 4);
      std::uint32_t a = p >> 24;
      // A clear pixel has no colour to recover, and the division below would be by zero.
      if (a == 0) continue;
      // Premultiplied channels are first brought back to the colour drawn.
      auto channel = [&](int shift) {
        // Adding a / 2 rounds to nearest: c = 64 with a = 128 gives (16320 + 64) / 128 = 128. The
        // cap keeps the index inside the table should a channel exceed its alpha.
        std::uint32_t c = (p >> shift) & 0xff;
        return linear[std::min<std::uint32_t>(255, (c * 255 + a / 2) / a)];
      };
      std::array<double, 3> in{channel(16), channel(8), channel(0)};
      std::uint32_t out = a << 24;
      for (int i = 0; i < 3; ++i) {
        const auto& r = (*m)[static_cast<size_t>(i)];
        double seen = toEncoded(r[0] * in[0] + r[1] * in[1] + r[2] * in[2]);
        auto c = static_cast<std::uint32_t>(std::lround(seen * a));
        // A premultiplied channel may not exceed its alpha; i = 0, 1, 2 shifts by 16, 8, 0 for
        // red, green, blue.
        out |= std::min<std::uint32_t>(c, a) << (16 - 8 * i);
      }
      std::memcpy(row + 4 * x, &out, 4);
    }
  }
}

}  // namespace lockout
