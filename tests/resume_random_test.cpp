// Every room, played at random through the shell on a store in a folder and
// left at any moment, comes back exactly as it was left: the room's whole
// state, the selection and the view, after a restart from the files alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "display/Clip.h"
#include "display/FileStore.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/LevelRegistry.h"
#include "frame/RoomState.h"
#include "screens/Shell.h"

namespace lockout {
namespace {

namespace fs = std::filesystem;

GameOptions onDisk(const fs::path& dir) {
  GameOptions o;
  o.assets = LOCKOUT_ASSET_DIR;
  o.store = std::make_unique<FileStoreBackend>(dir);
  return o;
}

// A player who taps what reacts, now and then anywhere, goes back, holds
// and combines items, reads bubbles and waits.
void playAtRandom(Game& game, std::mt19937& random, int actions) {
  for (int i = 0; i < actions; ++i) {
    Level* level = game.level();
    if (!level || level->won()) return;
    int kind = static_cast<int>(random() % 10);
    const auto& items = level->inventory();
    if (kind < 6) {
      auto pieces = level->hotspots();
      if (pieces.empty()) continue;
      game.press(pieces[random() % pieces.size()]->hitArea().centre());
    } else if (kind == 6) {
      // Anywhere in the room, not on the overlay's column (hints, menu).
      game.press({static_cast<double>(random() % 860), static_cast<double>(random() % 640)});
    } else if (kind == 7) {
      Clip* back = level->ui.child("back");
      if (back && back->visible()) game.press(back->hitArea().centre());
    } else if (kind == 8 && !items.empty()) {
      int a = items[random() % items.size()], b = items[random() % items.size()];
      if (random() % 2)
        level->select(a);
      else
        level->combine(a, b);
    } else if (!level->finishBubble()) {
      game.clock().advance(static_cast<double>(random() % 3000));
    }
  }
}

TEST(ResumeAtRandom, EveryRoomLeftAtAnyMomentComesBackAsItWasLeft) {
  const fs::path dir = fs::temp_directory_path() / ("lockout-resume-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::mt19937 random(27);
  for (int number = 1; number <= Shell::kLastLevel; ++number) {
    if (!findLevel(number)) continue;
    for (int leave = 0; leave < 3; ++leave) {
      SCOPED_TRACE("level " + std::to_string(number) + ", left the " + std::to_string(leave + 1) +
                   ". time");
      RoomKey left;
      bool won = false;
      {
        Game game(onDisk(dir));
        Shell shell(game);
        shell.start();
        shell.playLevel(number);
        ASSERT_EQ(game.currentWindow, "level");
        playAtRandom(game, random, 60);
        won = !game.level() || game.level()->won();
        if (!won) left = playerKey(*game.level());
      }  // the game ends without a word
      Game game(onDisk(dir));
      Shell shell(game);
      shell.start();
      EXPECT_EQ(game.currentWindow, "menu") << "nothing to tell";
      if (won) {
        EXPECT_TRUE(shell.progress().won(number));
        continue;
      }
      shell.playLevel(number);
      ASSERT_EQ(game.currentWindow, "level") << "the room resumes without a notice";
      EXPECT_EQ(playerKey(*game.level()), left);
    }
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace lockout
