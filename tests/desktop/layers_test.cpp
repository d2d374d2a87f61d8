// What the desktop draws is a list of pictures; the window is drawn again only
// when that list changes, so every change a player can see must change it.
#include "app/desktop/Layers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "../TestGame.h"
#include "screens/RateBox.h"

namespace lockout::desktop {
namespace {

using lockout::testing::TestGame;

// Matches by the drawing's address and the element number only, so a clip is found whatever its
// frame, rotation or text. Null means the clip has no art layer in the list. The result points
// into the vector passed in, so that vector has to be kept in a variable and left unchanged while
// the pointer is used.
const Layer* find(const std::vector<Layer>& layers, const Clip& clip) {
  for (const Layer& l : layers)
    if (l.kind == Layer::Kind::Art && l.key.art == clip.art.get() &&
        l.key.element == clip.artElement)
      return &l;
  return nullptr;
}

TEST(Layers, EveryVisibleChangeChangesTheList) {
  TestGame t;
  Level& level = t.open({lockout::testing::scene({})});
  Scene& s = level.current();
  const std::vector<Layer> before = stageLayers(t.game);
  EXPECT_EQ(stageLayers(t.game), before) << "nothing changed, nothing to draw";
  // Stops the test here, since the next line reads through the same lookup.
  ASSERT_NE(find(before, s.piece("it1")), nullptr);
  EXPECT_EQ(find(before, s.piece("it1"))->key.frame, 1);

  struct Case {
    const char* what;
    std::function<void()> change, undo;
  };
  // The cases share one game and one `before`, so each undo has to restore exactly the starting
  // state, or the cases after it compare against the wrong list. The undo of the tip counter
  // therefore relies on a new TestGame holding 3 tips.
  for (const Case& c : {
           Case{"a frame", [&] { s.gotoFrame("it1", 3); }, [&] { s.gotoFrame("it1", 1); }},
           Case{"a piece hidden", [&] { s.hide("LED1"); }, [&] { s.show("LED1"); }},
           Case{"a tile turned", [&] { s.piece("pin1").setRotation(90); },
                [&] { s.piece("pin1").setRotation(0); }},
           Case{"the tip counter", [&] { t.game.tipsNum = 7, level.ui.flushTipsNum(); },
                [&] { t.game.tipsNum = 3, level.ui.flushTipsNum(); }},
           Case{"a window opened", [&] { t.game.openWindow(std::make_shared<RateBox>(t.game)); },
                [&] { t.game.removeWindow(); }},
       }) {
    c.change();
    EXPECT_NE(stageLayers(t.game), before) << c.what;
    c.undo();
    EXPECT_EQ(stageLayers(t.game), before) << c.what << " undone";
  }
}

TEST(Layers, PiecesAreDrawnInTheirStateAndStackingOrder) {
  TestGame t;
  Level& level = t.open({lockout::testing::scene({})});
  Scene& s = level.current();
  s.gotoFrame("it2", 4);
  s.piece("pin2").setRotation(-90);
  s.hide("LED2");
  s.takeOut("goto1");
  t.game.openWindow(std::make_shared<RateBox>(t.game));
  // A snapshot: every state change above has to come before it, and the pointers found below point
  // into it.
  std::vector<Layer> layers = stageLayers(t.game);

  EXPECT_EQ(find(layers, s.piece("it2"))->key.frame, 4);
  const Layer* pin = find(layers, s.piece("pin2"));
  EXPECT_EQ(pin->rotation, -90);
  EXPECT_DOUBLE_EQ(pin->pivot.x, 120) << "about the centre of the tile";
  EXPECT_DOUBLE_EQ(pin->pivot.y, 120);
  EXPECT_EQ(find(layers, s.piece("LED2")), nullptr) << "hidden";
  // goto1 is out of the scene by now, so its layer is looked for by its element number in the
  // drawing instead of through the piece.
  int gone = s.art->indexOf("goto1");
  EXPECT_TRUE(std::none_of(layers.begin(), layers.end(), [&](const Layer& l) {
    return l.key.art == s.art.get() && l.key.element == gone;
  })) << "taken out of the scene";
  const Layer* tips = find(layers, *level.ui.child("tips"));
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->key.text, "3");

  // The scene, then its overlay, then the dimming and the prompt above them.
  auto at = [&](const Layer* l) { return l - layers.data(); };
  // Positions in the list stand for stacking, later ones lying on top. The checks below chain into
  // it1 < it2 < tips < dim < btn1.
  auto dim = std::find_if(layers.begin(), layers.end(),
                          [](const Layer& l) { return l.kind == Layer::Kind::Dim; });
  ASSERT_NE(dim, layers.end());
  EXPECT_LT(at(find(layers, s.piece("it1"))), at(find(layers, s.piece("it2"))));
  EXPECT_LT(at(find(layers, s.piece("it2"))), at(tips));
  EXPECT_LT(at(tips), dim - layers.begin());
  Clip* prompt = t.game.topWindow();
  EXPECT_GT(at(find(layers, *prompt->child("btn1"))), dim - layers.begin());
}

// Items move up the bar when one before them is used: the picture of an item
// is tied to its slot, so a moved item is drawn where it now lies.
TEST(Layers, HeldItemsAreDrawnInTheirSlots) {
  TestGame t;
  Level& level = t.open({lockout::testing::scene({})});
  level.addItem(1);
  level.addItem(2);
  // Builds the list anew on each call and returns copies, so `before` keeps the old picture after
  // the item is removed.
  auto items = [&] {
    std::vector<Layer> out;
    for (const Layer& l : stageLayers(t.game))
      if (l.kind == Layer::Kind::Item) out.push_back(l);
    return out;
  };
  std::vector<Layer> before = items();
  ASSERT_EQ(before.size(), 2u);
  const Rect slot1 = level.ui.child("slot1")->frameBounds(1);
  EXPECT_EQ(before[1].place.y0, level.ui.child("slot2")->frameBounds(1).y0);

  // The removal acts on the selection, so an item has to be selected first.
  level.select(1);
  level.removeSelectedItem();
  std::vector<Layer> after = items();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].key.element, before[1].key.element) << "item 2 is still held";
  EXPECT_EQ(after[0].place.y0, slot1.y0) << "and lies in the first slot now";
  EXPECT_FALSE(after[0].key == before[1].key) << "so it is another picture";
}

// Drawing ahead: the views worth drawing before the player goes there, and
// what each of them will show.
TEST(Layers, ViewsAheadAreTheHubThenWhereBackLeadsThenTheRest) {
  TestGame t(LOCKOUT_ASSET_DIR);
  Level& level = t.game.openLevel(1);
  ASSERT_EQ(level.sceneCount(), 10);
  struct Case {
    int on, back;
    std::vector<int> ahead;
  };
  // With scene 6 on show and back leading to 3, the order is 0, 3, then the others ascending
  // without 6. A view is listed once and the one on show not at all: on 9 with back at 0, the hub
  // appears only in front.
  for (const Case& c :
       {Case{0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, Case{6, 3, {0, 3, 1, 2, 4, 5, 7, 8, 9}},
        Case{9, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}}}) {
    level.showScene(c.on);
    // Set after showScene, so that the case's value is the one in force.
    level.backScene = c.back;
    EXPECT_EQ(viewsAhead(level), c.ahead) << "on scene " << c.on << ", back to " << c.back;
  }
}

TEST(Layers, AViewDrawnAheadIsWhatItsVisitShows) {
  TestGame t(LOCKOUT_ASSET_DIR);
  Level& level = t.game.openLevel(1);
  // A dial of the box lock turned where the player cannot see it now.
  level.returnScene(6).gotoFrame("it1", 3);
  // Leaves out place, pivot and order, and equal entries merge, so only what is drawn gets
  // compared, not where or in which sequence.
  auto keys = [](const std::vector<Layer>& layers) {
    std::set<std::tuple<int, PictureKey, double>> out;
    for (const Layer& l : layers) out.insert({static_cast<int>(l.kind), l.key, l.rotation});
    return out;
  };
  const auto atHub = keys(stageLayers(t.game));
  for (int k = 1; k < level.sceneCount(); ++k) {
    // Taken while the hub is still on show. For scene 6 it has to contain it1 at frame 3, the
    // state set above, not its first frame.
    const auto ahead = keys(viewLayers(level, k));
    EXPECT_EQ(level.currentIndex(), 0) << "drawing ahead moves nobody";
    level.showScene(k);
    const auto shown = keys(stageLayers(t.game));
    // Layers already on show at the hub need no drawing ahead, so they count as covered.
    for (const auto& key : shown)
      EXPECT_TRUE(ahead.count(key) || atHub.count(key))
          << "scene " << k << ": element " << std::get<1>(key).element << " frame "
          << std::get<1>(key).frame << " is neither drawn ahead nor on show";
    for (const auto& key : ahead)
      EXPECT_TRUE(shown.count(key))
          << "scene " << k << ": element " << std::get<1>(key).element << " is drawn ahead in vain";
    // The next round expects to start from the hub: its currentIndex check wants 0.
    level.showScene(0);
  }
}

}  // namespace
}  // namespace lockout::desktop
