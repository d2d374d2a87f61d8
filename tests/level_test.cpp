// The level controller: scenes and the back control, the inventory,
// combinations, bubbles, the held item's large view, the hotspot finder, and
// what the level takes after its win.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "TestGame.h"
#include "app/play/Script.h"

namespace lockout::testing {
namespace {

// Both setups push their index, so {0, 1} shows that setup runs in the order of the list. The
// trace names scene 0 alone: setting up scene 1 is not showing it, and the hub's line comes once,
// after both setups. So a scene's setup may change a piece of another scene through returnScene
// before the player has seen either.
TEST(Level, SetsUpEverySceneBeforeShowingTheHub) {
  TestGame t;
  std::vector<int> order;
  Level& l = t.game.openLevel(LevelDef{
      .number = 90, .scenes = {scene([&](Scene&) { order.push_back(0); }), scene([&](Scene& s) {
                                 order.push_back(1);
                                 s.lvl->returnScene(0).hide(
                                     "it1");  // an edit to a scene never shown
                               })}});
  EXPECT_EQ(order, (std::vector<int>{0, 1}));
  EXPECT_EQ(t.take(), (Trace{"level 90", "scene 0", "tips 3"}));
  EXPECT_FALSE(l.current().visible("it1")) << "the hub shows the edit at once";
}

// The handler shows scene 1 twice with a wrong back target set in between. The second showScene
// has to put backScene back to 0, or the back control would not lead to the hub. The trace holds
// "scene 1" twice, so showing the scene already on show is reported again, while pressBack adds no
// "hit" line of its own.
TEST(Level, ShowSceneMakesTheHubTheBackTargetUnlessTold) {
  TestGame t;
  Level& l = t.open({scene([](Scene& s) {
                       s.onPress("goto2", [&s] {
                         s.lvl->showScene(1);
                         s.lvl->backScene = 1;  // overwritten below, as handlers do
                         s.lvl->showScene(1);
                       });
                     }),
                     scene([](Scene& s) { s.onPress("goto2", [&s] { s.lvl->showScene(0); }); })});
  t.press("goto2");
  EXPECT_EQ(l.backScene, 0);
  l.pressBack();
  EXPECT_EQ(l.currentIndex(), 0);
  EXPECT_EQ(t.take(), (Trace{"hit goto2", "scene 1", "scene 1", "scene 0"}));
  l.pressBack();
  EXPECT_TRUE(t.take().empty()) << "the back control does not show on the hub";
}

// The gate stands in the handler itself: holding(2) is asked before anything changes, so a press
// with another item leaves a "hit" line and nothing more. With item 2 held, consume comes first,
// which is why "item - 2" stands before "sound ok" in the trace.
TEST(Level, ItemGatedPieceIgnoresOtherSelections) {
  TestGame t;
  Level& l = t.open({scene([](Scene& s) {
    s.onPress("it9", [&s] {
      if (!s.holding(2)) return;
      s.consume();
      s.hide("it9");
      s.lvl->playSound("ok");
    });
  })});
  // Pressed with an empty hand. The take below drops this press's trace along with the added
  // items, but had the gate let it through, it9 would be hidden and the next press could not
  // report "hit it9".
  t.press("it9");
  l.addItem(1);
  l.addItem(2);
  l.select(1);
  t.take();
  t.press("it9");
  EXPECT_EQ(t.take(), (Trace{"hit it9"}));
  EXPECT_EQ(l.selectedItem().item, 1) << "the selection stays";
  l.showScene(0);
  l.select(2);
  t.take();
  t.press("it9");
  EXPECT_EQ(t.take(), (Trace{"hit it9", "item - 2", "sound ok"}));
  EXPECT_EQ(l.selectedItem().item, 0) << "nothing is selected after the item is used";
}

// The press aims at it14, but it13 lies over that point and gets it first. Its handler then turns
// its own presses off, so the same tap reaches it14 the second time. The count stays at 1 after
// it14 is hidden, although nobody took its handler away.
TEST(Level, HiddenPieceTakesNoPressWhileItsHandlerIsAttached) {
  TestGame t;
  int presses = 0;
  t.open({scene([&](Scene& s) {
    s.onPress("it14", [&] { ++presses; });
    s.onPress("it13", [&s] { s.noPresses("it13"); });
  })});
  t.press("it14");
  EXPECT_EQ(t.take(), (Trace{"hit it13"})) << "the cover lies above";
  t.press("it14");
  EXPECT_EQ(presses, 1) << "a cover that takes no presses lets them through";
  t.level->current().hide("it14");
  t.press("it14");
  EXPECT_EQ(presses, 1);
}

// selectSlot counts from 0, so slot 2 is the second item 4 of {4, 6, 4}. The result {4, 6} shows
// that removal goes by place: taking out the first match by id would leave {6, 4}.
TEST(Level, InventoryHoldsTwoOfAKindAndRemovesOnlyTheSelectedOne) {
  TestGame t;
  Level& l = t.open({scene([](Scene&) {}), scene([](Scene&) {})});
  l.addItem(4);
  l.addItem(6);
  l.addItem(4);
  l.selectSlot(2);
  l.removeSelectedItem();
  EXPECT_EQ(l.inventory(), (std::vector<int>{4, 6}));
  EXPECT_EQ(l.selectedItem().item, 0);
  l.select(6);
  l.addItem(9);
  l.showScene(1);
  EXPECT_EQ(l.selectedItem().item, 6) << "the selection lasts across presses and scenes";
  l.removeSelectedItem();
  // New items go to the end: with 6 removed the bar holds {4, 9}, and the returning 6 lands behind
  // the 9 and not in its old place.
  l.addItem(6);  // an id removed earlier may come again
  EXPECT_EQ(l.inventory(), (std::vector<int>{4, 9, 6}));
}

// The pair is registered as (1, 2) and combined as (2, 1), yet item 1 leaves first. The callback's
// "answer 0" follows "item + 3", so a callback can count on the new item being in the inventory
// already.
TEST(Level, CombinationInEitherOrderRemovesInRegisteredOrder) {
  TestGame t;
  int called = 0;
  Level& l = t.open({scene([&](Scene& s) {
    s.lvl->addItemCombination(1, 2, 3, [&] {
      ++called;
      s.lvl->passAnswer(0);
    });
  })});
  l.addItem(2);
  l.addItem(5);
  l.addItem(1);
  t.take();
  EXPECT_TRUE(l.combine(2, 5));
  EXPECT_EQ(t.take(), Trace{}) << "a pair without a combination changes nothing";
  EXPECT_TRUE(l.combine(2, 1));
  EXPECT_EQ(t.take(), (Trace{"item - 1", "item - 2", "item + 3", "answer 0"}));
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(l.combine(1, 5)) << "item 1 is no longer held";
}

// Works through the bar by tapping the middles of its places, which are named from slot1 on. The
// bar holds {1, 7, 2}, so place 3 is item 2 and place 5 is empty. The first three taps on place 1
// take the item up, show it large and let it go, in that order.
TEST(Level, InventoryBarSelectsDeselectsAndCombines) {
  TestGame t;
  Level& l = t.open({scene([](Scene& s) { s.lvl->addItemCombination(1, 2, 3); })});
  l.addItem(1);
  l.addItem(7);
  l.addItem(2);
  auto slot = [&](int k) {
    t.game.press(l.ui.child("slot" + std::to_string(k))->hitArea().centre());
  };
  slot(1);
  EXPECT_EQ(l.selectedItem().item, 1);
  slot(1);
  EXPECT_TRUE(l.ui.bigItemOnShow()) << "pressing the selected item shows it large";
  slot(1);
  EXPECT_EQ(l.selectedItem().item, 0) << "pressing it again lets it go";
  EXPECT_FALSE(l.ui.bigItemOnShow());
  slot(1);
  slot(5);
  EXPECT_EQ(l.selectedItem().item, 0) << "an empty place lets go";
  slot(5);
  EXPECT_EQ(l.selectedItem().item, 0) << "and selects nothing when nothing is held";
  slot(1);
  slot(2);
  EXPECT_EQ(l.selectedItem().item, 7) << "no combination: the other item is selected";
  // Item 7 is in the hand here. It makes nothing with item 1, so this tap swaps the selection back
  // to 1, ready to combine with the 2 in place 3.
  slot(1);
  t.take();
  slot(3);
  EXPECT_EQ(t.take(), (Trace{"item - 1", "item - 2", "item + 3"}));
  EXPECT_EQ(l.inventory(), (std::vector<int>{7, 3}));
}

// The second bubble is asked for while the first is still open, so it has to wait. Three taps
// bring a1 to a2, a2 to b1, and then close b. The taps aim at it9 and leave no "hit" line, and the
// first bubble reports its closing before the second reports its opening.
TEST(Level, BubblesWaitTheirTurnAndPressesGoToThem) {
  TestGame t;
  std::vector<std::string> closed;
  Level& l = t.open({scene([](Scene&) {})});
  l.showBubble(1, {"a1", "a2", ""}, [&] { closed.push_back("a"); });
  l.showBubble(2, {"b1", ""}, [&] { closed.push_back("b"); });
  EXPECT_EQ(l.ui.bubbleLine(), "a1");
  t.press("it9");
  EXPECT_EQ(l.ui.bubbleLine(), "a2") << "a press goes to the bubble, not the scene";
  t.press("it9");
  EXPECT_EQ(l.ui.bubbleLine(), "b1");
  t.press("it9");
  EXPECT_FALSE(l.ui.bubbleOnShow());
  EXPECT_EQ(closed, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(t.take(), (Trace{"bubble open", "bubble closed", "bubble open", "bubble closed"}));
}

// goto1 covers the exit, so the first tap merely opens the door. In the exit's handler the win
// comes before the answer, and the answer is still reported: winning stops later presses, not the
// rest of the handler that is running. After that neither a tap nor the back control leaves a line
// in the trace.
TEST(Level, ExitWinsThenReportsTheLastStepAndTakesNoMorePresses) {
  TestGame t;
  Level& l = t.open({scene([](Scene& s) {
    s.onPress("gotoWin", [&s] {
      s.lvl->win();
      s.lvl->passAnswer(3);
    });
    s.onPress("goto1", [&s] { s.hide("goto1"); });
  })});
  t.press("gotoWin");
  EXPECT_EQ(t.take(), (Trace{"hit goto1"})) << "the exit lies beneath the closed door";
  t.press("gotoWin");
  EXPECT_EQ(t.take(), (Trace{"hit gotoWin", "win", "answer 3"}));
  t.press("gotoWin");
  l.pressBack();
  EXPECT_EQ(t.take(), Trace{});
  EXPECT_TRUE(l.won());
}

// Handlers and delayed calls in rooms tend to hold the scene by reference, so one that outlived
// its level would work on a scene that is gone. The clock moves 20, well past the 10 the call was
// set for, and the count must still be 0.
TEST(Level, DelayedCallsDieWithTheLevel) {
  TestGame t;
  int fired = 0;
  t.open({scene([&](Scene& s) { s.lvl->callLater(10, [&] { ++fired; }); })});
  t.game.closeLevel();
  t.game.clock().advance(20);
  EXPECT_EQ(fired, 0);
}

// Games one after another on one shelf (a fuzzer's inputs, random play's
// restarts) parse each art file once, and each builds its room afresh.
TEST(Level, GamesOnOneShelfShareTheParsedArtAndNothingOfEachOther) {
  auto shelf = std::make_shared<AssetShelf>(LOCKOUT_FIXTURES);
  // Plays one game on the shared shelf and returns the art of it1 for comparing. The checks stand
  // before the change: if the first game's hidden it1 or its frame 4 of it2 leaked into the shared
  // art, the second game would fail them at once. The shelf is held outside, so it outlives both
  // games.
  auto play = [&](const std::function<void(Scene&)>& change) {
    GameOptions o;
    o.shelf = shelf;
    Game game(std::move(o));
    Level& l = game.openLevel(LevelDef{.number = 90, .scenes = {scene({}), scene({})}});
    Clip& it1 = l.current().piece("it1");
    EXPECT_TRUE(it1.visible());
    EXPECT_EQ(l.current().piece("it2").frame(), 1);
    change(l.current());
    return it1.art;
  };
  auto first = play([](Scene& hub) {
    hub.piece("it1").setVisible(false);
    hub.piece("it2").gotoFrame(4);
  });
  auto second = play([](Scene&) {});
  EXPECT_EQ(first, second) << "the second game parsed the art again";
}

}  // namespace
}  // namespace lockout::testing

namespace lockout::testing {
namespace {

// Handlers are attached in the order gotoWin, goto1, it9, it10, but the finder gives it9 before
// goto1, so its list does not follow the order of attaching. The clock checks both sides of the
// limit: still shown at 1999 ms, gone at 2000.
TEST(Level, HotspotFinderShowsWhatAPressReachesForTwoSeconds) {
  TestGame t;
  Level& l = t.open({scene([](Scene& s) {
    s.onPress("gotoWin", [] {});  // beneath goto1: not outlined
    s.onPress("goto1", [] {});
    s.onPress("it9", [] {});
    s.onPress("it10", [] {});
    s.hide("it10");  // hidden: not outlined
  })});
  EXPECT_FALSE(l.hotspotsShown());
  l.showHotspots();
  std::vector<std::string> names;
  for (Clip* c : l.hotspots()) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"it9", "goto1"}));
  t.game.clock().advance(1999);
  EXPECT_TRUE(l.hotspotsShown());
  t.game.clock().advance(1);
  EXPECT_FALSE(l.hotspotsShown());
}

}  // namespace
}  // namespace lockout::testing

namespace lockout::testing {
namespace {

// With ten items, places 1 to 7 show items 1 to 7 and place 8 turns the page. The second page then
// begins with item 8 in place 1, has 10 in place 3, and a num of 0 marks place 4 as empty.
TEST(Level, MoreItemsThanPlacesTurnThePage) {
  TestGame t(LOCKOUT_ASSET_DIR);  // the game's own overlay, whose last place can turn the page
  Level& l = t.game.openLevel(1);
  for (int item = 1; item <= 10; ++item) l.addItem(item);
  auto place = [&](int k) -> Clip& { return *l.ui.child("slot" + std::to_string(k)); };
  EXPECT_EQ(place(1).num, 1);
  EXPECT_EQ(place(8).frame(), 3);
  // This is a real level, not the fixture, and a bubble on show would take the taps meant for the
  // bar. So the bubble is dealt with before the first tap on a place.
  t.game.clock().advance(1);
  l.finishBubble();
  t.game.press(place(8).hitArea().centre());
  EXPECT_EQ(place(1).num, 8);
  EXPECT_EQ(place(3).num, 10);
  EXPECT_EQ(place(4).num, 0);
  t.game.press(place(2).hitArea().centre());
  EXPECT_EQ(l.selectedItem().item, 9) << "every item can be reached";
  t.game.press(place(8).hitArea().centre());
  EXPECT_EQ(place(1).num, 1) << "the page wraps round";
}

}  // namespace
}  // namespace lockout::testing

namespace lockout::testing {
namespace {

// The held item's large view never swallows a tap. Item 1 is held and shown
// large; items 2 (which combines with it) and 7 are in the bar.
class BigItemView : public ::testing::Test {
 protected:
  // Brings the room to the state the class describes. The final take empties the trace, so a test
  // sees nothing but the events of its own taps.
  void SetUp() override {
    level = &t.open({scene([this](Scene& s) {
      s.lvl->addItemCombination(1, 2, 3);
      s.onPress("it1", [this, &s] { usedWith = s.selected(); });  // outside the view
    })});
    for (int item : {1, 2, 7}) level->addItem(item);
    // The first tap takes item 1 up and the second opens its large view; a third would let it go
    // again, so the count of taps matters here.
    slot(1);
    slot(1);
    ASSERT_TRUE(level->ui.bigItemOnShow());
    t.take();
  }
  void slot(int k) {
    t.game.press(level->ui.child("slot" + std::to_string(k))->hitArea().centre());
  }

  TestGame t;
  Level* level = nullptr;
  // Stays -1 until a tap reaches it1, which tells "not pressed" apart from 0, the number that
  // stands for an empty hand.
  int usedWith = -1;
};

// One tap does two things here: it closes the view and acts on the place beneath it. Items 1 and 2
// leave the bar, and the new 3 goes behind the 7.
TEST_F(BigItemView, ATapOnAnotherItemCombinesThem) {
  slot(2);
  EXPECT_FALSE(level->ui.bigItemOnShow());
  EXPECT_EQ(t.take(), (Trace{"item - 1", "item - 2", "item + 3"}));
  EXPECT_EQ(level->inventory(), (std::vector<int>{7, 3}));
}

TEST_F(BigItemView, ATapOnAnItemThatMakesNothingSelectsIt) {
  slot(3);
  EXPECT_FALSE(level->ui.bigItemOnShow());
  EXPECT_EQ(level->selectedItem().item, 7);
}

// The handler writes down the selection at the moment of the press, so a 1 shows that closing the
// view did not empty the hand first. No item line follows the hit, because the handler uses
// nothing up.
TEST_F(BigItemView, ATapOnTheSceneClosesItAndReachesThePieceWithTheItemHeld) {
  t.press("it1");
  EXPECT_FALSE(level->ui.bigItemOnShow());
  EXPECT_EQ(usedWith, 1);
  EXPECT_EQ(t.take(), Trace{"hit it1"});
}

// The view's ways out: each closes it and hides its controls; only letting
// go empties the hand. None of them is a press on the room.
TEST_F(BigItemView, ItsWaysOutCloseItAndOnlyLettingGoEmptiesTheHand) {
  struct Case {
    const char* what;
    std::function<Point()> where;
    int heldAfter;
  };
  auto centreOf = [this](const char* name) {
    return [this, name] { return level->ui.child(name)->hitArea().centre(); };
  };
  const Case cases[] = {
      {"a tap on the view", [] { return LevelUi::bigItemPanel().centre(); }, 1},
      {"its close control", centreOf("bigClose"), 1},
      {"its let-go button", centreOf("bigLetGo"), 0},
      {"an empty place of the bar", centreOf("slot6"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts the room back for the next case, since a case that let go leaves the hand empty.
    // pressSlot counts from 0, so it presses the place called slot1, and as item 1 is already
    // selected this opens the large view.
    level->ui.closeBigItem();
    level->select(1);
    level->pressSlot(0);
    ASSERT_TRUE(level->ui.bigItemOnShow());
    for (const char* control : {"bigClose", "bigLetGo"})
      EXPECT_TRUE(level->ui.child(control)->visible()) << control << " shows with the view";
    t.take();
    t.game.press(c.where());
    EXPECT_FALSE(level->ui.bigItemOnShow());
    for (const char* control : {"bigClose", "bigLetGo"})
      EXPECT_FALSE(level->ui.child(control)->visible()) << control << " hides with the view";
    EXPECT_EQ(level->selectedItem().item, c.heldAfter);
    // An empty trace means no "hit" line either, not even "hit none": the tap stopped at the view
    // or the bar.
    EXPECT_EQ(t.take(), Trace{});
  }
}

// The view is closed here without letting go, so item 1 is still in the hand and a tap that the
// hidden button took would show.
TEST_F(BigItemView, ItsControlsTakeNoTapWhileItIsClosed) {
  level->ui.closeBigItem();
  t.game.press(level->ui.child("bigLetGo")->hitArea().centre());
  EXPECT_EQ(level->selectedItem().item, 1) << "the hidden let-go button let go of the item";
}

}  // namespace
}  // namespace lockout::testing

namespace lockout::testing {
namespace {

// The finder outlines what a tap reaches, whatever the piece then does.
TEST(Level, HotspotFinderOutlinesAPieceReachableOnlyBesideWhatLiesOverItsMiddle) {
  TestGame t;
  Level& l = t.open({scene([](Scene&) {}), scene([](Scene& s) {
                       s.onPress("it20", [] {});  // a drawer; its handle it21 has no handler
                       s.onPress("it9", [] {});
                       s.noPresses("it9");  // takes no presses: not outlined
                     })});
  // The finder works on the scene on show, so scene 1 has to be brought up first.
  l.showScene(1);
  std::vector<std::string> names;
  for (Clip* c : l.hotspots()) names.push_back(c->name());
  EXPECT_EQ(names, std::vector<std::string>{"it20"});
}

// Copies the names in the finder's own order, so a list stays good after the scene or the level
// has changed.
std::vector<std::string> outlined(Level& l) {
  std::vector<std::string> names;
  for (Clip* c : l.hotspots()) names.push_back(c->name());
  return names;
}

// The rooms that the finder once left dark: a lock that needs an item, with
// nothing held, and a panel that reacts only once it is opened.
TEST(Level, HotspotFinderOutlinesALockWithNothingHeldAndAPanelOnceOpened) {
  TestGame t(LOCKOUT_ASSET_DIR);
  Level& four = t.game.openLevel(4);
  four.showScene(8);  // the exit door up close, locked
  EXPECT_EQ(outlined(four), std::vector<std::string>{"clickZone"});

  // Level 8's walkthrough as far as the small key opening the wall panel.
  std::ostringstream trace;
  ScriptRunner run(t.game, trace);
  std::ifstream walkthrough(std::string(LOCKOUT_TESTS) + "/levels/level8.play");
  auto has = [](const std::vector<std::string>& v, const char* n) {
    return std::find(v.begin(), v.end(), n) != v.end();
  };
  // Stops at the line "select 6", which is read but not run, or at the end of the file. The lines
  // after it are then run by hand, with a look at the finder before and after the panel opens.
  for (std::string line; std::getline(walkthrough, line) && line != "select 6";) run.run(line);
  // Fetched after the script has run, because the level on show is no longer the one that "four"
  // refers to.
  Level& eight = *t.game.level();
  run.run("back");
  EXPECT_FALSE(has(outlined(eight), "it5")) << "the panel is closed";
  for (const char* line : {"press goto4", "select 6", "press clickZone", "back"}) run.run(line);
  EXPECT_TRUE(has(outlined(eight), "it5")) << "the opened panel leads to the display";
}

}  // namespace
}  // namespace lockout::testing
