// The stage fills as much of the window as its proportions allow, and a press
// in the window lands where the player sees it on the stage.
#include "app/desktop/Letterbox.h"

#include <gtest/gtest.h>

namespace lockout::desktop {
namespace {

TEST(Letterbox, TheStageIsScaledToFitAndCentred) {
  struct Case {
    int w, h;
    double scale, left, top;
    int width, height;
  };
  for (const Case& c : {
           Case{960, 640, 1, 0, 0, 960, 640}, Case{1920, 1280, 2, 0, 0, 1920, 1280},
           Case{1920, 1080, 1080 / 640.0, 150, 0, 1620, 1080},  // bars left and right
           Case{960, 1000, 1, 0, 180, 960, 640},                // bars above and below
           Case{481, 320, 0.5, 0, 0, 480, 320},  // an odd pixel left over stays a bar
       }) {
    Letterbox b = Letterbox::fit(c.w, c.h);
    EXPECT_DOUBLE_EQ(b.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(b.left, c.left) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(b.top, c.top) << c.w << "x" << c.h;
    EXPECT_EQ(b.width, c.width) << c.w << "x" << c.h;
    EXPECT_EQ(b.height, c.height) << c.w << "x" << c.h;
  }
}

TEST(Letterbox, WindowPointsMapToStageUnits) {
  struct Case {
    int pixelsW, pixelsH, pointsW;
    double x, y;  // in window points
    Point stage;
  };
  for (const Case& c : {
           Case{960, 640, 960, 480, 320, {480, 320}},
           Case{1920, 1080, 1920, 150, 0, {0, 0}},          // the stage's corner
           Case{1920, 1080, 1920, 1770, 1080, {960, 640}},  // the opposite corner
           Case{1920, 1280, 960, 100, 50, {100, 50}},       // a high-density screen
           Case{1920, 1080, 960, 480, 270, {480, 320}},     // high density with bars
       }) {
    Letterbox b = Letterbox::fit(c.pixelsW, c.pixelsH);
    Point p = b.toStage(c.x, c.y, c.pointsW, c.pixelsW);
    EXPECT_NEAR(p.x, c.stage.x, 1e-9) << c.pixelsW << " " << c.x;
    EXPECT_NEAR(p.y, c.stage.y, 1e-9) << c.pixelsW << " " << c.y;
    EXPECT_TRUE(b.onStage(p));
  }
  Letterbox b = Letterbox::fit(1920, 1080);
  EXPECT_FALSE(b.onStage(b.toStage(100, 500, 1920, 1920))) << "a press on the bar";
}

TEST(Letterbox, TheFirstWindowFitsTheScreen) {
  struct Case {
    int usableW, usableH;
  };
  for (const Case& c : {Case{1280, 720}, Case{1920, 1050}, Case{3840, 2100}, Case{800, 560}}) {
    int w = 0, h = 0;
    startingSize(c.usableW, c.usableH, w, h);
    EXPECT_LE(w, c.usableW);
    EXPECT_LE(h, c.usableH);
    EXPECT_NEAR(static_cast<double>(w) / h, 1.5, 0.01) << "the stage's proportions";
    EXPECT_GE(w, 700) << "as large as the screen allows";
  }
}

}  // namespace
}  // namespace lockout::desktop
