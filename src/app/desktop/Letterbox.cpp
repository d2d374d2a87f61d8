#include "app/desktop/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace lockout::desktop {

namespace {
constexpr double kStageW = 960, kStageH = 640;
}

Letterbox Letterbox::fit(int pixelsW, int pixelsH) {
  Letterbox b;
  if (pixelsW <= 0 || pixelsH <= 0) return b;
  b.scale = std::min(pixelsW / kStageW, pixelsH / kStageH);
  b.width = std::max(1, static_cast<int>(std::lround(kStageW * b.scale)));
  b.height = std::max(1, static_cast<int>(std::lround(kStageH * b.scale)));
  // Whole pixels, so that the pictures land on the pixel grid and stay sharp.
  b.left = std::floor((pixelsW - b.width) / 2.0);
  b.top = std::floor((pixelsH - b.height) / 2.0);
  return b;
}

Point Letterbox::toStage(double x, double y, int pointsW, int pixelsW) const {
  double density = pointsW > 0 && pixelsW > 0 ? static_cast<double>(pixelsW) / pointsW : 1.0;
  return {(x * density - left) / scale, (y * density - top) / scale};
}

void startingSize(int usableW, int usableH, int& w, int& h) {
  // Nine tenths of the screen leaves room for the title bar and the panels;
  // more than twice the stage is no use to anyone.
  double s = std::min({usableW * 0.9 / kStageW, usableH * 0.9 / kStageH, 2.0});
  if (!(s > 0)) s = 1;
  w = std::max(320, static_cast<int>(kStageW * s));
  h = std::max(214, static_cast<int>(kStageH * s));
}

}  // namespace lockout::desktop
