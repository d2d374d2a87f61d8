// How a player with another colour vision sees a picture: the standard
// simulation matrices (Machado, Oliveira and Fernandes 2009, full severity)
// applied in linear light to rendered pixels, so that an author can check
// that no clue rests on colour alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lockout {

enum class Vision { Normal, Deuteranopia, Protanopia, Grey };

// "deuteranopia", "protanopia", "grey" (or "gray"), "normal"; nothing for any other name.
std::optional<Vision> visionNamed(const std::string& name);

// Rewrites `height` rows of `width` pixels in place, each a native-endian
// 32-bit word of premultiplied alpha, red, green, blue (cairo's ARGB32),
// rows `stride` bytes apart.
void simulateVision(Vision vision, unsigned char* pixels, int width, int height, int stride);

}  // namespace lockout
