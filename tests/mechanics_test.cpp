// The shared mechanics of every room, on the fixture board
// (tests/fixtures/art/scene90): it1..it8 have six frames, pin1..pin4 are
// tiles, LED1..LED4 lamps, clickZone1..4 zones, bright1..4 and dark1..4 keys.
#include <gtest/gtest.h>

#include "TestGame.h"
#include "frame/Dials.h"
#include "frame/ItemSlot.h"
#include "frame/Keypad.h"
#include "frame/SequencePad.h"
#include "frame/SlotGroup.h"
#include "frame/TileBoard.h"
#include "frame/ToolGroup.h"
#include "frame/Winding.h"

namespace lockout::testing {
namespace {

// Gives the frames in the order of the names, so one comparison covers several pieces.
std::vector<int> framesOf(Scene& s, std::initializer_list<const char*> names) {
  std::vector<int> out;
  for (auto n : names) out.push_back(s.frame(n));
  return out;
}

// Both dials start on frame 1. it2 goes 1, 2, 3 and the lock opens on the second press, as it1
// already stands right. it1 then goes 2, 3, 4, 5, 6, 1: the test fails for five presses and holds
// again on the sixth, which makes the second solve.
TEST(Dials, StepWrapAndSolveAfterEveryPress) {
  TestGame t;
  DialGroup lock;
  int solved = 0;
  t.open({scene([&](Scene& s) {
    lock.setup(s, {.dials = {"it1", "it2"}, .solution = {1, 3}, .onSolved = [&] { ++solved; }});
  })});
  Scene& s = t.level->current();
  t.press("it2");
  EXPECT_EQ(t.take(), (Trace{"hit it2", "sound click_num"}));
  t.press("it2");
  EXPECT_EQ(solved, 1) << "it1 is solved on its starting frame";
  for (int i = 0; i < 6; ++i) t.press("it1");
  EXPECT_EQ(s.frame("it1"), 1) << "six presses on a six-frame dial come back to frame 1";
  EXPECT_EQ(solved, 2) << "a group that stays live solves again when the test holds again";
}

// On these six-frame dials last() means frame 6. One press takes it2 off frame 1, which is enough
// for anyBut(1). it1 stands on 5 after four presses and reaches 6 with the fifth.
TEST(Dials, RulesForLastAndAnyButOne) {
  TestGame t;
  DialGroup lock;
  bool solved = false;
  t.open({scene([&](Scene& s) {
    lock.setup(s, {.dials = {"it1", "it2"},
                   .solution = {FrameRule::last(), FrameRule::anyBut(1)},
                   .onSolved = [&] { solved = true; }});
  })});
  t.press("it2");
  for (int i = 0; i < 4; ++i) t.press("it1");
  EXPECT_FALSE(solved);
  t.press("it1");
  EXPECT_TRUE(solved);
}

// Mirror{0, 4} names the scene and the offset. A dial's number is its place in the list, not the
// digit in its name: it4 is the second dial, so its twin is it6. Two presses bring both to frame
// 3, while it5, the twin of the untouched it3, stays on 1.
TEST(Dials, MirroredDialCopiesItsFrameToTheHub) {
  TestGame t;
  DialGroup lock;
  t.open({scene([](Scene&) {}), scene([&](Scene& s) {
            lock.setup(
                s, {.dials = {"it3", "it4"}, .solution = {6, 6}, .mirror = DialSpec::Mirror{0, 4}});
          })});
  t.level->showScene(1);
  t.press("it4");
  t.press("it4");
  EXPECT_EQ(t.level->returnScene(0).frame("it6"), 3) << "num 2 + offset 4 names the hub's it6";
  EXPECT_EQ(t.level->returnScene(0).frame("it5"), 1);
}

// A zone steps the dial with the same place in the list, so clickZone2 turns it2. The first press
// brings it to its solution, frame 2, and lights LED2; the next goes on to 3 and puts the lamp
// out. LED1 still shows although it1 stands on 1 and wants 2, so lamps cannot be read as the state
// of dials nobody has pressed.
TEST(Dials, ThroughZonesAndLamps) {
  TestGame t;
  DialGroup lock;
  t.open({scene([&](Scene& s) {
    lock.setup(s,
               {.dials = {"it1", "it2"}, .solution = {2, 2}, .throughZones = true, .lamps = true});
  })});
  Scene& s = t.level->current();
  t.press("clickZone2");
  EXPECT_EQ(framesOf(s, {"it1", "it2"}), (std::vector<int>{1, 2}));
  EXPECT_TRUE(s.visible("LED2")) << "lamp 2 is lit while dial 2 shows frame 2";
  t.press("clickZone2");
  EXPECT_FALSE(s.visible("LED2"));
  EXPECT_TRUE(s.visible("LED1")) << "only the pressed dial's lamp is updated";
}

// plusNum is the step a dial takes next, and it is set before setup, which leaves it alone. From
// frame 2 with -1 the dial goes down to 1, turns, climbs to swingTop and turns again. The top is 4
// although the piece has six frames, and no frame is shown twice at either end.
TEST(Dials, SwingDialRunsBackAndForth) {
  TestGame t;
  DialGroup swing;
  t.open({scene([&](Scene& s) {
    s.gotoFrame("it1", 2);
    s.piece("it1").plusNum = -1;
    swing.setup(s, {.dials = {"it1"}, .solution = {4}, .swingTop = 4});
  })});
  std::vector<int> seen;
  for (int i = 0; i < 7; ++i) {
    t.press("it1");
    seen.push_back(t.level->current().frame("it1"));
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 3, 2, 1}));
}

// The piece starts on frame 1 of 6, so five presses wind it fully. Unlike a dial it does not wrap:
// it gives up its presses at the end, so onWound cannot run a second time from a further tap.
TEST(Winding, StopsOnItsLastFrame) {
  TestGame t;
  Winding wind;
  int wound = 0;
  t.open({scene([&](Scene& s) { wind.setup(s, {.piece = "it1", .onWound = [&] { ++wound; }}); })});
  for (int i = 0; i < 5; ++i) t.press("it1");
  EXPECT_EQ(wound, 1);
  EXPECT_FALSE(t.level->current().piece("it1").takesPresses());
  t.take();
  t.press("it1");
  EXPECT_EQ(t.take(), (Trace{"hit none"})) << "a wound piece takes no more presses";
  EXPECT_EQ(t.level->current().frame("it1"), 6);
}

// Angles run from above -180 up to 180, which is why 180 plus a quarter turn reads -90. The full
// round of pin3 is 180, -90, 0, 90, 180, and it solves nothing while pin1 is still at 0. pin2
// passes through 90, which its rule refuses, before 180 solves the board again.
TEST(TileBoard, QuarterTurnsAndRules) {
  TestGame t;
  TileBoard board;
  int solved = 0;
  t.open({scene([&](Scene& s) {
    s.piece("pin3").setRotation(180);
    board.setup(s, {.tiles = {"pin1", "pin2", "pin3"},
                    .solution = {90, TileRule::either(0, 180), TileRule::any()},
                    .onSolved = [&] { ++solved; }});
  })});
  Scene& s = t.level->current();
  t.press("pin3");
  EXPECT_EQ(s.piece("pin3").rotation(), -90) << "180 turns on to -90";
  for (int i = 0; i < 3; ++i) t.press("pin3");
  EXPECT_EQ(s.piece("pin3").rotation(), 180) << "four turns bring a tile back";
  t.press("pin1");
  EXPECT_EQ(solved, 1);
  t.press("pin2");
  t.press("pin2");
  EXPECT_EQ(solved, 2) << "pin2 accepts 180 as well as 0";
}

// pin3 is not a tile of this board but the picture that afterTurn keeps in step with pin1.
// onSolved reads that picture, so the 90 it records shows that afterTurn ran first; in the other
// order it would record 0.
TEST(TileBoard, FarViewFollowsEachTurnBeforeTheTest) {
  TestGame t;
  TileBoard board;
  std::vector<double> farAtSolve;
  t.open({scene([&](Scene& s) {
    board.setup(s, {.tiles = {"pin1", "pin2"},
                    .solution = {90, 0},
                    .onSolved = [&] { farAtSolve.push_back(s.piece("pin3").rotation()); },
                    .afterTurn =
                        [&](Clip& tile) {
                          if (tile.name() == "pin1") s.piece("pin3").setRotation(tile.rotation());
                        }});
  })});
  Scene& s = t.level->current();
  t.take();
  t.press("pin1");
  EXPECT_EQ(t.take(), (Trace{"hit pin1", "sound click_num"})) << "the picture adds no trace line";
  EXPECT_EQ(farAtSolve, (std::vector<double>{90})) << "the far view is turned before the test";
  t.press("pin2");
  EXPECT_EQ(s.piece("pin3").rotation(), 90) << "only pin1's picture follows it";
  EXPECT_EQ(s.piece("pin2").rotation(), 90);
  // Takes pin1 on from 90 through 180 and -90 to 0, so the picture is compared after further turns
  // too. pin2 stands at 90 by now, so the board is not solved again on the way.
  for (int i = 0; i < 3; ++i) t.press("pin1");
  EXPECT_EQ(s.piece("pin3").rotation(), s.piece("pin1").rotation());
}

// A key enters its place in the list, counted from 1: it9 is 1 and it12 is 4. The pad judges
// nothing until as many numbers are in as the solution has, so 1, 2 stands although the solution
// begins with 3. The third number makes 1, 2, 4, which clears the entry and brings all the keys
// back. Then 3, 1, 2 solves it.
TEST(Keypad, HidingKeysRestoreAfterAWrongFullEntry) {
  TestGame t;
  Keypad pad;
  bool solved = false;
  t.open({scene([&](Scene& s) {
    pad.setup(s, {.keys = {"it9", "it10", "it11", "it12"},
                  .look = KeyLook::Hide,
                  .solution = {3, 1, 2},
                  .onSolved = [&] { solved = true; }});
  })});
  Scene& s = t.level->current();
  t.press("it9");
  t.press("it10");
  EXPECT_FALSE(s.visible("it9"));
  EXPECT_EQ(pad.passWords, (std::vector<int>{1, 2}));
  t.press("it12");  // the third number: judged, wrong
  EXPECT_TRUE(pad.passWords.empty());
  for (auto k : {"it9", "it10", "it11", "it12"}) EXPECT_TRUE(s.visible(k)) << k;
  t.press("it11");
  t.press("it9");
  t.press("it10");
  EXPECT_TRUE(solved);
}

// With this look the pressed zone stays in place and a separate piece, it1 for the first key,
// shows that it was entered. That is what makes a solution such as 1, 1, 2 possible, where a key
// has to be pressed twice. The indicators are hidden before setup so that their showing means
// something.
TEST(Keypad, IndicatorsLetAKeyBeEnteredTwice) {
  TestGame t;
  Keypad pad;
  bool solved = false;
  t.open({scene([&](Scene& s) {
    s.hide({"it1", "it2"});
    pad.setup(s, {.keys = {"clickZone1", "clickZone2"},
                  .look = KeyLook::Indicator,
                  .solution = {1, 1, 2},
                  .onSolved = [&] { solved = true; }});
  })});
  t.press("clickZone1");
  EXPECT_TRUE(t.level->current().visible("it1"));
  t.press("clickZone1");
  t.press("clickZone2");
  EXPECT_TRUE(solved);
}

// Each number has two pieces, of which one is on show: entering it swaps bright for dark. Two
// numbers fill the entry, so 1, 2 is judged against 2, 2 and fails, and both pairs swap back, the
// one pressed last included.
TEST(Keypad, BrightKeysTurnDarkAndBack) {
  TestGame t;
  Keypad pad;
  t.open({scene([&](Scene& s) {
    s.hide({"dark1", "dark2"});
    pad.setup(s, {.keys = {"bright1", "bright2"}, .look = KeyLook::BrightDark, .solution = {2, 2}});
  })});
  Scene& s = t.level->current();
  t.press("bright1");
  EXPECT_FALSE(s.visible("bright1"));
  EXPECT_TRUE(s.visible("dark1"));
  t.press("bright2");  // wrong: 1, 2
  EXPECT_TRUE(s.visible("bright1"));
  EXPECT_FALSE(s.visible("dark1"));
  EXPECT_FALSE(s.visible("dark2"));
}

// An entered button goes to frame 2 and stops taking presses until the pad resets. The second tap
// on it1 is therefore neither an entry nor a mistake: three presses stay recorded, and it2 can
// still finish the order.
TEST(SequencePad, MarkedButtonsTakeNoPresses) {
  TestGame t;
  SequencePad pad;
  bool solved = false;
  t.open({scene([&](Scene& s) {
    pad.setup(s, {.buttons = {"it1", "it2", "it3", "it4"},
                  .stages = {{"it3", "it1", "it4", "it2"}},
                  .onSolved = [&] { solved = true; }});
  })});
  Scene& s = t.level->current();
  t.press("it3");
  t.press("it1");
  t.press("it4");
  EXPECT_EQ(framesOf(s, {"it1", "it3", "it4"}), (std::vector<int>{2, 2, 2}));
  EXPECT_FALSE(s.piece("it1").takesPresses());
  t.take();
  t.press("it1");
  EXPECT_EQ(t.take(), (Trace{"hit none"})) << "a marked button lets the press through";
  EXPECT_EQ(pad.passWords.size(), 3u);
  t.press("it2");
  EXPECT_TRUE(solved);
}

// A solved pad holds no answers and no entries, so code that reads these lists afterwards must
// expect them empty. finished() is what tells a solved pad from one not yet begun.
TEST(SequencePad, SolvingDropsTheLists) {
  TestGame t;
  SequencePad pad;
  t.open({scene([&](Scene& s) {
    pad.setup(s,
              {.buttons = {"it1", "it2", "it3", "it4"}, .stages = {{"it3", "it1", "it4", "it2"}}});
  })});
  t.press("it3");
  t.press("it1");
  t.press("it4");
  t.press("it2");
  EXPECT_TRUE(pad.answers.empty());
  EXPECT_TRUE(pad.passWords.empty());
  EXPECT_TRUE(pad.finished());
}

TEST(SequencePad, AFinishedPadIgnoresAPressThatReachesALitButton) {
  TestGame t;
  SequencePad pad;
  t.open({scene([&](Scene& s) {
    pad.setup(s, {.buttons = {"it1", "it2"}, .stages = {{"it2", "it1"}}});
  })});
  Scene& s = t.level->current();
  t.press("it2");
  t.press("it1");
  t.take();
  // Calls the handler directly, past the test of what lies under the tap. Switching the button's
  // presses off does not help here, so the pad itself has to refuse once it is finished.
  s.piece("it1").dispatchPress();  // as if a press reached the lit button after all
  EXPECT_EQ(t.take(), Trace{}) << "no click, no reset";
  EXPECT_EQ(framesOf(s, {"it1", "it2"}), (std::vector<int>{2, 2}));
  EXPECT_FALSE(s.piece("it1").takesPresses());
  EXPECT_TRUE(pad.passWords.empty());
}

// it5 belongs to no stage, so it is wrong wherever it comes. A wrong press is judged at once and
// does not wait for a full entry as on the keypad. The three right buttons go back to frame 1, and
// it5 does not keep a mark either.
TEST(SequencePad, WrongPressRestoresEveryEnteredButton) {
  TestGame t;
  SequencePad pad;
  t.open({scene([&](Scene& s) {
    pad.setup(s, {.buttons = {"it1", "it2", "it3", "it4", "it5"},
                  .stages = {{"it3", "it1", "it4", "it2"}}});
  })});
  Scene& s = t.level->current();
  t.press("it3");
  t.press("it1");
  t.press("it4");
  t.press("it5");
  EXPECT_EQ(framesOf(s, {"it1", "it2", "it3", "it4", "it5"}), (std::vector<int>{1, 1, 1, 1, 1}));
  EXPECT_TRUE(pad.passWords.empty());
  t.press("it1");  // must start again with it3
  EXPECT_EQ(s.frame("it1"), 1);
  t.press("it3");
  EXPECT_EQ(s.frame("it3"), 2);
}

// it1 serves in the first two stages and it2 in the first and the last, so a finished stage must
// bring its hidden buttons back or the next could not be pressed. onStage gets the number of
// stages still to do, 2, 1 and then 0, so it runs for the last stage as well as onSolved.
TEST(SequencePad, MultiStageRunsItsStagesInOrder) {
  TestGame t;
  SequencePad pad;
  std::vector<int> stagesLeft;
  bool finished = false;
  t.open({scene([&](Scene& s) {
    pad.setup(s, {.buttons = {"it1", "it2", "it3"},
                  .stages = {{"it1", "it2"}, {"it3", "it1"}, {"it2"}},
                  .mark = ButtonMark::Hide,
                  .onStage = [&](int left) { stagesLeft.push_back(left); },
                  .onSolved = [&] { finished = true; }});
  })});
  Scene& s = t.level->current();
  t.press("it1");
  EXPECT_FALSE(s.visible("it1"));
  t.press("it2");
  EXPECT_TRUE(s.visible("it1")) << "a finished stage restores its buttons";
  t.press("it3");
  t.press("it1");
  t.press("it2");
  EXPECT_EQ(stagesLeft, (std::vector<int>{2, 1, 0}));
  EXPECT_TRUE(finished);
  EXPECT_FALSE(s.piece("it2").hasPressHandler()) << "the finished pad takes no more presses";
}

// The log reads press by press: it1 is right, it3 is wrong because its stage has not come yet, it1
// and it2 then finish the first stage, and it3 the second. The "+" stands before the "|", so
// onEntry runs before onStage for the same press.
TEST(SequencePad, ReportsEachPressAsRightOrWrongBeforeTheStageEnds) {
  TestGame t;
  SequencePad pad;
  std::string log;
  t.open({scene([&](Scene& s) {
    pad.setup(s, {.buttons = {"it1", "it2", "it3"},
                  .stages = {{"it1", "it2"}, {"it3"}},
                  .mark = ButtonMark::Hide,
                  .onStage = [&](int) { log += "|"; },
                  .onEntry = [&](bool right) { log += right ? "+" : "-"; }});
  })});
  t.press("it1");
  t.press("it3");  // wrong: the stage starts again
  t.press("it1");
  t.press("it2");
  t.press("it3");
  EXPECT_EQ(log, "+-++|+|");
}

// The frame map says both what the slot accepts and how it looks: item 5 shows frame 4, and item 7
// is not listed and so is refused. Frame 1 is the empty slot. onChange runs for the filling and
// again for the giving back, but not for the refused item, which makes 2.
TEST(ItemSlot, FillsWithAcceptedItemsAndGivesThemBack) {
  TestGame t;
  ItemSlot slot;
  int changes = 0;
  t.open({scene([&](Scene& s) {
    slot.setup(s, {.piece = "it1",
                   .frameOfItem = {{2, 3}, {5, 4}},
                   .soundOfItem = {{5, "ok"}},
                   .onChange = [&] { ++changes; }});
  })});
  Level& l = *t.level;
  l.addItem(7);
  l.addItem(5);
  t.take();
  l.select(7);
  t.press("it1");
  EXPECT_EQ(t.take(), (Trace{"hit it1"})) << "an item the slot does not accept changes nothing";
  EXPECT_EQ(l.selectedItem().item, 7);
  l.select(5);
  t.press("it1");
  EXPECT_EQ(t.take(), (Trace{"hit it1", "item - 5", "sound ok"}));
  EXPECT_EQ(l.current().frame("it1"), 4);
  // Item 7, which the slot refuses, is selected on purpose: a full slot does not look at the hand,
  // it simply gives item 5 back and goes to frame 1.
  l.select(7);
  t.press("it1");
  EXPECT_EQ(t.take(), (Trace{"hit it1", "item + 5"}))
      << "a full slot gives back, whatever is selected";
  EXPECT_EQ(l.current().frame("it1"), 1);
  EXPECT_EQ(changes, 2);
}

// The frame set before setup is what puts item 3 into the first slot. Item 2 is nowhere yet, so no
// steps are offered at all, not even the one that clears the slot. Once it is held, the steps are:
// empty it1 (item 0), put 2 there, then press clickZone2 with 3.
TEST(SlotGroup, SolvedOnceEverySlotHoldsItsOwnAndThenStaysPut) {
  TestGame t;
  SlotGroup shelf;
  int solved = 0;
  t.open({scene([&](Scene& s) {
    const std::map<int, int> frames = {{2, 2}, {3, 3}};
    s.gotoFrame("it1", 3);  // the wrong item to begin with
    shelf.setup(s, {.slots = {{.piece = "it1", .frameOfItem = frames},
                              {.piece = "it2", .via = "clickZone2", .frameOfItem = frames}},
                    .solution = {2, 3},
                    .onSolved = [&] { ++solved; }});
  })});
  Level& l = *t.level;
  EXPECT_TRUE(shelf.solutionSteps().empty()) << "item 2 is not at hand yet";
  l.addItem(2);
  EXPECT_EQ(shelf.solutionSteps(),
            (std::vector<SolutionStep>{{"it1", 0}, {"it1", 2}, {"clickZone2", 3}}))
      << "the wrong item comes out first, and the second slot is pressed through its zone";
  t.press("it1");
  l.select(3);
  // This fills the second slot rightly while the first is empty, so the group is not solved until
  // item 2 goes in as well. The slots may be filled in either order.
  t.press("clickZone2");
  EXPECT_EQ(solved, 0);
  l.select(2);
  t.press("it1");
  EXPECT_EQ(solved, 1);
  EXPECT_FALSE(shelf.pending());
  t.press("it1");
  EXPECT_EQ(l.current().frame("it1"), 2) << "a solved shelf keeps its items";
  EXPECT_TRUE(l.inventory().empty());
}

// The pieces may be done in any order, here it10, it9, it11. The tool has to stay in the hand
// until the last one, or the player would have to select it again for each piece; the inventory
// {2} at the end shows that the last press did use it up.
TEST(ToolGroup, OnlyTheLastPieceConsumesTheTool) {
  TestGame t;
  ToolGroup screws;
  bool done = false;
  t.open({scene([&](Scene& s) {
    screws.setup(s, {.pieces = {"it9", "it10", "it11"}, .tool = 3, .onDone = [&] { done = true; }});
  })});
  Level& l = *t.level;
  l.addItem(2);
  l.addItem(3);
  l.select(2);
  t.take();
  t.press("it10");
  EXPECT_EQ(t.take(), (Trace{"hit it10"})) << "another item: the screw stays";
  l.select(3);
  t.press("it10");
  t.press("it9");
  EXPECT_FALSE(done);
  EXPECT_EQ(l.selectedItem().item, 3) << "the tool stays selected between the pieces";
  t.press("it11");
  EXPECT_TRUE(done);
  EXPECT_EQ(l.inventory(), (std::vector<int>{2}));
}

// --- what the solver asks of the mechanics: the presses to their solution ---

// Presses what the mechanic says, once; the mechanic must then be solved.
int pressToSolution(TestGame& t, const Mechanic& m) {
  // The list is taken once, before the first press, because it is worked out from where the pieces
  // stand and would change under the loop. A sequence pad lists just its current stage, so with
  // one of those this helper fits the last stage only.
  auto presses = m.solutionPresses();
  for (const auto& name : presses) t.press(name);
  EXPECT_TRUE(m.solutionPresses().empty()) << "nothing is left to press once solved";
  return static_cast<int>(presses.size());
}

// The counts are written as sums, one term a dial. In the first case it1 needs 1 to 5, which is 4
// presses, and it2 stands on 3 after its two presses and goes 4, 5, 6, 1, 2, which is 5. In the
// zone case it2 already stands right, so the 2 are both for it1.
TEST(SolutionPresses, DialsFromWhereTheyStand) {
  struct Case {
    const char* what;
    DialSpec def;
    std::vector<std::string> before;  // presses first
    int presses;
  };
  std::vector<Case> cases;
  cases.push_back({"plain dials wrap from their last frame",
                   {.dials = {"it1", "it2"}, .solution = {5, 2}},
                   {"it2", "it2"},
                   4 + 5});
  cases.push_back({"zones step their dials",
                   {.dials = {"it1", "it2"}, .solution = {3, 1}, .throughZones = true},
                   {},
                   2});
  cases.push_back({"last and any-but rules",
                   {.dials = {"it1", "it2"}, .solution = {FrameRule::last(), FrameRule::anyBut(1)}},
                   {},
                   5 + 1});
  cases.push_back({"a swing dial turns at its top",
                   {.dials = {"it1"}, .solution = {2}, .swingTop = 4},
                   {"it1", "it1", "it1"},
                   3});
  for (auto& c : cases) {
    TestGame t;
    DialGroup lock;
    int solved = 0;
    // Set here and not in the table, since it counts into a variable of this round. The spec is
    // moved into setup just below, so a case can be played once.
    c.def.onSolved = [&] { ++solved; };
    t.open({scene([&](Scene& s) { lock.setup(s, std::move(c.def)); })});
    for (const auto& p : c.before) t.press(p);
    // The presses made first may pass through the solution themselves; starting again from 0
    // leaves the count to the listed presses alone.
    solved = 0;
    // Setup is what enters a mechanic in its scene's list, without the room doing anything more.
    ASSERT_EQ(t.level->current().mechanics().size(), 1u) << c.what;
    EXPECT_EQ(pressToSolution(t, lock), c.presses) << c.what;
    EXPECT_EQ(solved, 1) << c.what;
  }
}

// An empty list has two meanings: solved, or not possible now. pending() tells them apart, as with
// the hidden toy, which has no presses to offer but is still to do. One knob out of reach empties
// the list for the whole group, though it2 could be turned by itself.
TEST(SolutionPresses, NothingUntilThePiecesAreInReach) {
  TestGame t;
  Winding toy;
  DialGroup knobs;
  t.open({scene([&](Scene& s) {
    s.hide("it1");
    toy.setup(s, {.piece = "it1"});
    knobs.setup(s, {.dials = {"it2", "it3"}, .solution = {2, 2}});
    // This has to follow setup, which attaches the handlers of all the dials. attach further down
    // puts this one back, and then each knob needs one press, from 1 to 2.
    s.removeHandler("it3");  // the second knob is not in its socket yet
  })});
  Scene& s = t.level->current();
  EXPECT_TRUE(toy.solutionPresses().empty()) << "a hidden toy cannot be wound";
  EXPECT_TRUE(toy.pending());
  s.show("it1");
  t.press("it1");
  EXPECT_EQ(pressToSolution(t, toy), 4) << "six frames, one wound already";
  EXPECT_FALSE(toy.pending());
  EXPECT_TRUE(knobs.solutionPresses().empty()) << "a knob still out of its socket";
  knobs.attach("it3");
  EXPECT_EQ(pressToSolution(t, knobs), 2);
}

// A press turns a tile one way only, so pin1 reaches -90 from 0 by way of 90 and 180, three
// presses. pin2 stands at 180, which either() accepts, so it is not sent round to 90.
TEST(SolutionPresses, TilesTurnTheShortWayRound) {
  TestGame t;
  TileBoard board;
  bool solved = false;
  t.open({scene([&](Scene& s) {
    s.piece("pin2").setRotation(180);
    board.setup(s, {.tiles = {"pin1", "pin2", "pin3"},
                    .solution = {-90, TileRule::either(90, 180), TileRule::any()},
                    .onSolved = [&] { solved = true; }});
  })});
  EXPECT_EQ(pressToSolution(t, board), 3) << "three quarter turns for pin1, none for pin2 or pin3";
  EXPECT_TRUE(solved);
  board.detach();
  t.press("pin1");
  EXPECT_TRUE(board.solutionPresses().empty()) << "a detached board asks for nothing";
}

// A wrong number cannot be taken back, and the pad does not judge until three are in. After a 4
// the list therefore holds two presses to fill the entry and clear it, then the three of the
// solution, 5 in all; after a right 3 just two are left. The wrong entry on the way must not count
// as a solve.
TEST(SolutionPresses, KeypadFinishesAWrongStartFirst) {
  for (bool wrongStart : {false, true}) {
    TestGame t;
    Keypad pad;
    int solved = 0;
    t.open({scene([&](Scene& s) {
      pad.setup(s, {.keys = {"it9", "it10", "it11", "it12"},
                    .look = KeyLook::Hide,
                    .solution = {3, 1, 2},
                    .onSolved = [&] { ++solved; }});
    })});
    t.press(wrongStart ? "it12" : "it11");
    EXPECT_EQ(pad.passWords, std::vector<int>{wrongStart ? 4 : 3});
    EXPECT_EQ(pressToSolution(t, pad), wrongStart ? 2 + 3 : 2) << "wrong start: " << wrongStart;
    EXPECT_EQ(solved, 1);
  }
}

// The list is asked for again after each stage, because it reaches no further than the stage in
// hand. With it2 entered it holds it1 alone and says nothing of it3. So an empty rest of one stage
// is not the end: onSolved waits for the press on it3.
TEST(SolutionPresses, SequencePadOneStageAtATime) {
  TestGame t;
  SequencePad pad;
  std::vector<int> stages;
  bool solved = false;
  t.open({scene([&](Scene& s) {
    pad.setup(s, {.buttons = {"it1", "it2", "it3"},
                  .stages = {{"it2", "it1"}, {"it3"}},
                  .onStage = [&](int left) { stages.push_back(left); },
                  .onSolved = [&] { solved = true; }});
  })});
  t.press("it2");
  EXPECT_EQ(pad.solutionPresses(), (std::vector<std::string>{"it1"}))
      << "the rest of the stage in hand";
  t.press("it1");
  EXPECT_EQ(stages, (std::vector<int>{1}));
  EXPECT_FALSE(solved);
  EXPECT_EQ(pad.solutionPresses(), (std::vector<std::string>{"it3"}));
  pressToSolution(t, pad);
  EXPECT_TRUE(solved);
}

}  // namespace
}  // namespace lockout::testing
