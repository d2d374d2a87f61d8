// The read-outs of keypads and pads on the fixture board (tests/fixtures/art/
// scene90): it5..it8 have six frames and stand for the display pieces; it9..
// it12 are one-frame keys.
#include <gtest/gtest.h>

#include "TestGame.h"
#include "display/ArtError.h"
#include "frame/Keypad.h"
#include "frame/SequencePad.h"

namespace lockout::testing {
namespace {

// The count piece it5, then the places it6, it7, it8.
std::vector<int> readOut(Scene& s) {
  return {s.frame("it5"), s.frame("it6"), s.frame("it7"), s.frame("it8")};
}

const EntryDisplay kDisplay{.count = "it5", .places = {"it6", "it7", "it8"}};

TEST(EntryDisplay, AKeypadShowsEachKeyEnteredAndClearsWithTheEntry) {
  TestGame t;
  Keypad pad;
  int solved = 0;
  t.open({scene([&](Scene& s) {
    pad.setup(s, {.keys = {"it9", "it10", "it11", "it12"},
                  .look = KeyLook::Hide,
                  .solution = {3, 1, 2},
                  .onSolved = [&] { ++solved; },
                  .display = kDisplay});
  })});
  Scene& s = t.level->current();
  // Each step: the key pressed, then the read-out (count frame, then a frame a place).
  struct Step {
    const char* key;
    std::vector<int> shown;
  };
  for (const Step& step : std::vector<Step>{{"it11", {2, 4, 1, 1}},
                                            {"it9", {3, 4, 2, 1}},
                                            {"it12", {1, 1, 1, 1}},  // wrong code: cleared at once
                                            {"it11", {2, 4, 1, 1}},
                                            {"it9", {3, 4, 2, 1}},
                                            {"it10", {4, 4, 2, 3}}}) {
    t.press(step.key);
    EXPECT_EQ(readOut(s), step.shown) << "after " << step.key;
  }
  EXPECT_EQ(solved, 1);
  // Needs one frame a count from none to the whole code, and one a key per place.
  EXPECT_EQ(s.piecesUsed().at("it5"), 4);
  EXPECT_EQ(s.piecesUsed().at("it6"), 5);
}

TEST(EntryDisplay, TakesNoPressesAndChangesNoRule) {
  TestGame t;
  Keypad pad;
  t.open({scene([&](Scene& s) {
    pad.setup(s, {.keys = {"it9", "it10"}, .solution = {2, 1}, .display = kDisplay});
  })});
  Scene& s = t.level->current();
  for (auto name : {"it5", "it6", "it7", "it8"}) {
    EXPECT_FALSE(s.piece(name).takesPresses()) << name;
    EXPECT_TRUE(s.stateShown().count(name)) << name;
  }
  t.take();
  t.press("it5");
  EXPECT_EQ(t.take(), (Trace{"hit none"})) << "a press on the read-out reaches nothing";
  t.press("it9");
  EXPECT_EQ(t.take(), (Trace{"hit it9", "sound click_num"}));
  EXPECT_EQ(pad.passWords, (std::vector<int>{1}));
}

TEST(EntryDisplay, APadShowsTheStageInHand) {
  TestGame t;
  SequencePad pad;
  t.open({scene([&](Scene& s) {
    pad.setup(s, {.buttons = {"it1", "it2", "it3", "it4"},
                  .stages = {{"it3", "it1"}, {"it2", "it4", "it1"}},
                  .display = kDisplay});
  })});
  Scene& s = t.level->current();
  struct Step {
    const char* button;
    std::vector<int> shown;
  };
  for (const Step& step : std::vector<Step>{{"it3", {2, 4, 1, 1}},
                                            {"it2", {1, 1, 1, 1}},  // wrong: cleared at once
                                            {"it3", {2, 4, 1, 1}},
                                            {"it1", {1, 1, 1, 1}},  // stage done: cleared
                                            {"it2", {2, 3, 1, 1}},
                                            {"it4", {3, 3, 5, 1}},
                                            {"it1", {1, 1, 1, 1}}}) {  // the last: cleared
    t.press(step.button);
    EXPECT_EQ(readOut(s), step.shown) << "after " << step.button;
  }
  EXPECT_TRUE(pad.finished());
}

TEST(EntryDisplay, ASolvedPlainPadKeepsItsEntryShown) {
  TestGame t;
  SequencePad pad;
  t.open({scene([&](Scene& s) {
    pad.setup(s, {.buttons = {"it1", "it2", "it3"},
                  .stages = {{"it3", "it1"}},
                  .display = {.count = "it5"}});
  })});
  Scene& s = t.level->current();
  t.press("it3");
  t.press("it1");
  EXPECT_TRUE(pad.finished());
  EXPECT_EQ(s.frame("it5"), 3);
}

TEST(EntryDisplay, AMissingPieceIsNamed) {
  TestGame t;
  Keypad pad;
  try {
    t.open({scene([&](Scene& s) {
      pad.setup(s, {.keys = {"it9"}, .solution = {1}, .display = {.count = "readout"}});
    })});
    FAIL() << "a read-out the art lacks must stop the level";
  } catch (const ArtError& e) {
    EXPECT_NE(std::string(e.what()).find("readout"), std::string::npos) << e.what();
  }
}

// The wrong-entry mark (LED1 here) is up from a refused entry to the next key,
// on a keypad and on a pad alike, and is only a picture.
const EntryDisplay kMarked{.count = "it5", .wrong = "LED1"};

struct MarkStep {
  const char* key;
  int count;    // the read-out's frame after the key
  bool marked;  // the wrong-entry mark on show
};

void expectMarks(TestGame& t, const std::vector<MarkStep>& steps) {
  Scene& s = t.level->current();
  EXPECT_FALSE(s.visible("LED1"));
  EXPECT_FALSE(s.piece("LED1").takesPresses());
  EXPECT_TRUE(s.stateShown().count("LED1"));
  for (const MarkStep& step : steps) {
    t.take();
    t.press(step.key);
    EXPECT_EQ(t.take(), (Trace{std::string("hit ") + step.key, "sound click_num"}))
        << "the mark adds no trace line";
    EXPECT_EQ(s.frame("it5"), step.count) << "after " << step.key;
    EXPECT_EQ(s.visible("LED1"), step.marked) << "after " << step.key;
  }
}

TEST(EntryDisplay, AKeypadMarksAWrongEntryUntilTheNextKey) {
  TestGame t;
  Keypad keypad;
  t.open({scene([&](Scene& s) {
    keypad.setup(s, {.keys = {"it9", "it10", "it11"}, .solution = {3, 1}, .display = kMarked});
  })});
  expectMarks(t, {{"it9", 2, false},
                  {"it10", 1, true},  // 1 2: refused
                  {"it11", 2, false},
                  {"it9", 3, false}});  // 3 1: right
}

TEST(EntryDisplay, APadMarksAWrongButtonButNotAFinishedStage) {
  TestGame t;
  SequencePad pad;
  t.open({scene([&](Scene& s) {
    pad.setup(s, {.buttons = {"it1", "it2", "it3"},
                  .stages = {{"it3", "it1"}, {"it2"}},
                  .display = kMarked});
  })});
  expectMarks(t, {{"it3", 2, false},
                  {"it2", 1, true},  // wrong button
                  {"it3", 2, false},
                  {"it1", 1, false}});  // the first stage done
}

TEST(Keypad, LitKeysStayShownAndTakeNoSecondPress) {
  TestGame t;
  Keypad pad;
  bool solved = false;
  t.open({scene([&](Scene& s) {
    pad.setup(s, {.keys = {"it1", "it2", "it3"},
                  .look = KeyLook::Lit,
                  .solution = {3, 1},
                  .onSolved = [&] { solved = true; }});
  })});
  Scene& s = t.level->current();
  t.press("it1");
  EXPECT_TRUE(s.visible("it1"));
  EXPECT_EQ(s.frame("it1"), 2);
  EXPECT_FALSE(s.piece("it1").takesPresses());
  EXPECT_EQ(pad.solutionPresses(), (std::vector<std::string>{"it2", "it3", "it1"}))
      << "a wrong start is finished with a key still up";
  t.press("it2");  // wrong: 1, 2
  EXPECT_EQ(s.frame("it1"), 1);
  EXPECT_TRUE(s.piece("it1").takesPresses());
  t.press("it3");
  t.press("it1");
  EXPECT_TRUE(solved);
}

}  // namespace
}  // namespace lockout::testing
