// Every cue of the game has a sound of its own: short, audible and within
// full scale, at the rates sound cards offer.
#include "display/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace lockout {
namespace {

TEST(Synth, EveryCueOfTheGameHasAShortAudibleSound) {
  const std::set<std::string_view> game = {
      "ok",  "click_num", "click_object", "open",    "do_screw", "broken_pig", "wall",
      "gas", "water",     "oven",         "balloon", "car",      "click_ui",   "nothing", "locked"};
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

// Every cue that a room plays, as its walkthroughs hear it or as its code
// names it, is in the one table that the desktop and the phone play from.
TEST(Synth, EveryCueThatARoomNamesHasItsSound) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> named;  // cue -> where it was met first
  const std::regex traced(R"(^sound ([a-z_]+)$)");
  for (const auto& e : fs::directory_iterator(fs::path(LOCKOUT_TESTS) / "levels")) {
    if (e.path().extension() != ".trace") continue;
    std::ifstream in(e.path());
    std::smatch m;
    for (std::string line; std::getline(in, line);)
      if (std::regex_match(line, m, traced))
        named.emplace(m[1].str(), e.path().filename().string());
  }
  // In the code: playSound("cue"), a mechanic's sound = "cue", and the
  // cues of an item slot by item (soundOfItem, a table of cues).
  const std::regex asked(R"(playSound\(|\bsound\s*=\s*"|soundOfItem|\bcues?\s*=)");
  const std::regex literal(R"re("([a-z_]+)")re");
  const fs::path src = fs::path(LOCKOUT_TESTS).parent_path() / "src";
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    const std::string dir = e.path().parent_path().filename().string();
    if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
    if (dir.rfind("scene", 0) != 0 && dir != "frame") continue;
    std::ifstream in(e.path());
    for (std::string line; std::getline(in, line);) {
      if (!std::regex_search(line, asked)) continue;
      for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m)
        named.emplace((*m)[1].str(), e.path().filename().string());
    }
  }
  ASSERT_TRUE(named.count("ok") && named.count("do_screw")) << "the search found the rooms' cues";
  const std::set<std::string_view> table(cueNames().begin(), cueNames().end());
  for (const auto& [cue, where] : named)
    EXPECT_TRUE(table.count(cue)) << "\"" << cue << "\" (" << where << ") has no sound";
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
}  // namespace lockout
