// The determinism check of random play through the shell: a room played,
// then opened afresh and given the same inputs again (as the shell resumes
// it from the store), reads the same line by line; a room whose state
// depends on anything but those inputs is caught at the piece it shows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestGame.h"
#include "app/random/RoomState.h"

namespace lockout {
namespace {

using testing::scene;

// Plays `presses` on a fresh room, reads its state, then plays the kept
// inputs again on another fresh room and tells the first difference.
std::optional<std::string> resumedDifference(std::function<void(Scene&)> hub,
                                             const std::vector<std::string>& presses) {
  testing::TestGame t;
  LevelDef def{.number = 90, .scenes = {scene(hub), scene({})}};
  Level* level = &t.game.openLevel(def);
  std::vector<Level::Input> kept;
  level->onInput = [&kept](const Level::Input& input) { kept.push_back(input); };
  for (const auto& name : presses) t.game.press(level->current().piece(name).hitArea().centre());
  std::vector<std::string> before = roomState(*level);
  level = &t.game.openLevel(def);
  for (const auto& input : kept) level->apply(input);
  return firstDifference(before, roomState(*level));
}

TEST(RoomState, AResumedRoomReadsTheSameUnlessItDependsOnMoreThanItsInputs) {
  int lampSwitches = 0;  // kept outside the room, as a room must not
  struct Case {
    const char* what;
    std::function<void(Scene&)> hub;
    std::optional<std::string> difference;
  } cases[] = {
      {"a sound room: pieces, items, scenes and steps come back",
       [](Scene& s) {
         s.onPress("it1", [&s] {
           s.hide("it1");
           s.lvl->addItem(1);
           s.lvl->passAnswer(0);
         });
         s.onPress("it2", [&s] { s.gotoFrame("it2", 2); });
         s.onPress("goto1", [&s] { s.lvl->showScene(1); });
       },
       std::nullopt},
      {"a lamp that counts its switches outside the room",
       [&lampSwitches](Scene& s) {
         s.onPress("it2", [&s, &lampSwitches] { s.gotoFrame("it2", ++lampSwitches); });
       },
       "it2 shown frame 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto difference = resumedDifference(c.hub, {"it1", "it2"});
    if (!c.difference) {
      EXPECT_EQ(difference, std::nullopt) << *difference;
      continue;
    }
    ASSERT_TRUE(difference);
    EXPECT_NE(difference->find(*c.difference), std::string::npos) << *difference;
  }
}

}  // namespace
}  // namespace lockout
