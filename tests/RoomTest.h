// A fixture for one of the game's own rooms: opens level N afresh for each
// case, keeps the events since the last action, and presses pieces as a
// thumb does (at the centre of their hit area).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/Scene.h"

namespace lockout::testing {

template <int Number>
class RoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.listen([this](const Event& e) { events.push_back(e); });
    restart();
  }
  // Opens the level afresh, as a table of cases needs for each case.
  void restart() {
    level = &game.openLevel(Number);
    events.clear();
  }
  void press(const std::string& name) {
    level->press(level->current().piece(name).hitArea().centre());
  }
  void pressTimes(const std::string& name, int n) {
    for (int i = 0; i < n; ++i) press(name);
  }
  // Holds item `id` without playing the steps that give it.
  void give(int id) {
    level->addItem(id);
    events.clear();
  }
  // Shows scene `index` and uses `item` on `piece` there.
  void use(int index, int item, const std::string& piece) {
    give(item);
    level->showScene(index);
    ASSERT_TRUE(level->select(item));
    press(piece);
  }
  bool holds(int id) const {
    const auto& inv = level->inventory();
    return std::find(inv.begin(), inv.end(), id) != inv.end();
  }
  int sounds(const std::string& cue) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event& e) {
      return e.kind == Event::Kind::Sound && e.name == cue;
    }));
  }
  // Nothing happened but presses landing: no sound, no item, no step.
  bool onlyHits() const {
    return std::all_of(events.begin(), events.end(),
                       [](const Event& e) { return e.kind == Event::Kind::Hit; });
  }
  Scene& scene(int i) { return level->returnScene(i); }

  // A piece that only the right item opens: `item` used on `piece` in scene
  // `index` plays `cue` and the piece goes (and the item with it, when
  // `usedUp`).
  struct Gate {
    int scene;
    const char* piece;
    int item;
    const char* cue;
    bool usedUp = true;
  };
  // Nothing selected or a wrong item does nothing at all and keeps the
  // selection; the right item then acts. Opens the level afresh first.
  void checkGate(const Gate& g) {
    restart();
    int wrong = g.item == 1 ? 2 : 1;
    give(wrong);
    give(g.item);
    level->showScene(g.scene);
    level->deselect();
    events.clear();
    press(g.piece);
    level->select(wrong);
    press(g.piece);
    EXPECT_EQ(level->selectedItem().item, wrong) << g.piece << " in scene " << g.scene;
    EXPECT_TRUE(holds(g.item));
    EXPECT_TRUE(onlyHits()) << g.piece << " in scene " << g.scene << ": no sound, no item, no step";
    EXPECT_TRUE(scene(g.scene).visible(g.piece));
    level->select(g.item);
    press(g.piece);
    EXPECT_EQ(sounds(g.cue), 1) << g.piece << " in scene " << g.scene;
    if (g.usedUp) {
      EXPECT_FALSE(holds(g.item)) << g.piece << " in scene " << g.scene;
    }
    EXPECT_FALSE(scene(g.scene).visible(g.piece));
  }

  Game game;
  Level* level = nullptr;
  std::vector<Event> events;
};

}  // namespace lockout::testing
