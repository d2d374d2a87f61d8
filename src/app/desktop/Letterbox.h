// Where the 960 by 640 stage lies in the window: scaled as large as fits,
// centred, with bars on the two sides that are left over. The window's
// drawable is measured in pixels, which on a high-density screen are more
// than the window's points; presses arrive in points.
#pragma once

#include "display/Geometry.h"

namespace lockout::desktop {

struct Letterbox {
  double scale = 1;  // pixels per stage unit
  double left = 0;   // the stage's top-left corner, in pixels
  double top = 0;
  int width = 960;  // the stage's size on screen, in whole pixels
  int height = 640;

  // Fits the stage into a drawable of `pixelsW` by `pixelsH`.
  static Letterbox fit(int pixelsW, int pixelsH);
  // A point of the window (in points) in stage units; `pointsW` is the
  // window's width in points, so that points and pixels may differ.
  Point toStage(double x, double y, int pointsW, int pixelsW) const;
  bool onStage(Point p) const { return p.x >= 0 && p.y >= 0 && p.x <= 960 && p.y <= 640; }
};

// A window size (in points) that fits a screen area of `usableW` by `usableH`
// with room for the window's frame, with the stage's proportions.
void startingSize(int usableW, int usableH, int& w, int& h);

}  // namespace lockout::desktop
