// Every cue of the game has a sound of its own: short, audible and within
// full scale, at the rates sound cards offer.
#include "app/desktop/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace lockout::desktop {
namespace {

TEST(Synth, EveryCueOfTheGameHasAShortAudibleSound) {
  const std::set<std::string_view> game = {
      "ok",  "click_num", "click_object", "open",    "do_screw", "broken_pig", "wall",
      "gas", "water",     "oven",         "balloon", "car",      "click_ui",   "nothing"};
  std::set<std::string_view> made(cueNames().begin(), cueNames().end());
  EXPECT_EQ(made, game);
  for (int rate : {22050, 44100, 48000}) {
    for (std::string_view cue : cueNames()) {
      std::vector<float> s = synthesize(cue, rate);
      ASSERT_FALSE(s.empty()) << cue;
      EXPECT_LE(s.size(), static_cast<size_t>(rate)) << cue << " lasts more than a second";
      float peak = 0;
      for (float v : s) {
        ASSERT_TRUE(std::isfinite(v)) << cue;
        peak = std::max(peak, std::abs(v));
      }
      EXPECT_LE(peak, 1.0f) << cue;
      EXPECT_GT(peak, 0.1f) << cue << " is too quiet to hear";
      // It fades out instead of ending in a click.
      EXPECT_LT(std::abs(s.back()), 0.05f) << cue;
    }
  }
}

TEST(Synth, CuesSoundDifferent) {
  std::set<std::vector<float>> sounds;
  for (std::string_view cue : cueNames()) sounds.insert(synthesize(cue, 44100));
  EXPECT_EQ(sounds.size(), cueNames().size());
}

// A tap that changed nothing is answered more softly and more briefly than
// any click of a button or a piece.
TEST(Synth, NothingHappensIsSofterAndShorterThanEveryClick) {
  auto peak = [](const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
  };
  const auto nothing = synthesize("nothing", 44100);
  EXPECT_LE(nothing.size(), 44100u / 8);
  for (std::string_view click : {"click_ui", "click_num", "click_object"})
    EXPECT_LT(peak(nothing), peak(synthesize(click, 44100))) << click;
}

TEST(Synth, AnUnknownCueOrRateGivesSilence) {
  EXPECT_TRUE(synthesize("no_such_cue", 44100).empty());
  EXPECT_TRUE(synthesize("", 44100).empty());
  EXPECT_TRUE(synthesize("ok", 0).empty());
}

}  // namespace
}  // namespace lockout::desktop
