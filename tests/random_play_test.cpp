// Random play finds what it is there to find: a room that gives too much, an
// item it has no picture of, a step out of range, or a room that goes on
// after its win; and the seed plays a fault again at the same event.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TestGame.h"
#include "app/random/RandomPlay.h"

namespace lockout {
namespace {

using testing::scene;

LevelFacts facts() {
  LevelFacts f;
  f.number = 90;
  f.sheetItems = {1, 2};
  f.limits = {{1, 1}, {2, 1}};
  f.steps = 2;
  return f;
}

struct Played {
  std::optional<std::string> fault;
  long events = 0;
};

Played play(Game& game, std::function<void(Scene&)> hub, std::uint64_t seed = 7,
            long events = 20000) {
  RandomPlayer player(game, LevelDef{.number = 90, .scenes = {scene(hub), scene({})}}, facts(),
                      seed);
  try {
    player.play(events, 500);
  } catch (const RandomPlayer::Fault& f) {
    return {f.what(), player.events()};
  }
  return {std::nullopt, player.events()};
}

TEST(RandomPlay, FindsWhatNoRoomMayDo) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> hub;
    const char* fault;
  } cases[] = {
      {"a pickup that gives again", [](Scene& s) { s.onPress("it1", [&s] { s.lvl->addItem(1); }); },
       "2 copies of item 1 are held"},
      {"an item with no picture", [](Scene& s) { s.onPress("it1", [&s] { s.lvl->addItem(3); }); },
       "item 3 is held, but the item sheet has none"},
      {"a step beyond the hints",
       [](Scene& s) { s.onPress("it1", [&s] { s.lvl->passAnswer(2); }); },
       "answer step 2 lies outside 0..1"},
      {"a sound after the win",
       [](Scene& s) {
         s.onPress("it1", [&s] {
           s.lvl->win();
           s.lvl->passAnswer(1);
           s.lvl->callLater(50, [&s] { s.lvl->playSound("ok"); });
         });
       },
       "the room still answers after its win: sound ok"},
      {"a handler that throws", [](Scene& s) { s.onPress("it1", [&s] { s.piece("it99"); }); },
       "the game threw: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Played p;
    {
      testing::TestGame t;
      p = play(t.game, c.hub);
    }
    ASSERT_TRUE(p.fault);
    EXPECT_NE(p.fault->find(c.fault), std::string::npos) << *p.fault;
    EXPECT_NE(p.fault->find("level 90, event " + std::to_string(p.events)), std::string::npos)
        << *p.fault;
    // The same seed stops at the same event.
    testing::TestGame again;
    EXPECT_EQ(play(again.game, c.hub).events, p.events);
  }
}

TEST(RandomPlay, ASoundRoomPlaysOnAndIsWon) {
  testing::TestGame t;
  auto hub = [](Scene& s) {
    s.onPress("it1", [&s] {
      s.hide("it1");
      s.lvl->addItem(1);
      s.lvl->passAnswer(0);
    });
    s.onPress("it2", [&s] {
      if (!s.holding(1)) return;
      s.lvl->win();
      s.lvl->passAnswer(1);
    });
    s.onPress("goto1", [&s] { s.lvl->showScene(1); });
  };
  RandomPlayer player(t.game, LevelDef{.number = 90, .scenes = {scene(hub), scene({})}}, facts(),
                      11);
  EXPECT_NO_THROW(player.play(20000, 300));
  EXPECT_GT(player.wins(), 0);
}

}  // namespace
}  // namespace lockout
