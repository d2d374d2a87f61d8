// The desktop window in a real window under a virtual display: Escape goes
// back one step (a room to the level choice, a shell window closed) and
// leaves the game on the menu; the views near the one on show are drawn
// ahead while it waits.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/desktop/Window.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/Scene.h"
#include "screens/Shell.h"

namespace lockout::desktop {
namespace {

void pressKey(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.state = SDL_PRESSED;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

struct WindowGame {
  WindowGame() : game(options()), shell(game), window(game, WindowOptions{480, 320}) {
    game.soundOn = false;
    shell.start();
    window.onBackKey = [this] { return shell.back(); };
  }
  static GameOptions options() {
    GameOptions o;
    o.assets = LOCKOUT_ASSET_DIR;
    return o;
  }
  void escape() {
    pressKey(SDLK_ESCAPE);
    window.handlePending();
  }
  Game game;
  Shell shell;
  Window window;
};

// One window for the whole run: a display is opened once per process, as
// the game does (opened again, SDL may find only its offscreen driver).
class OneWindow : public ::testing::Environment {
 public:
  void SetUp() override { game = std::make_unique<WindowGame>(); }
  void TearDown() override { game.reset(); }
  static inline std::unique_ptr<WindowGame> game;
};
const auto* const kOneWindow = ::testing::AddGlobalTestEnvironment(new OneWindow);

// Runs first, the window still running. While the game waits the worker draws the views near the
// one on show and wakes the window with an event to keep them; they go when the level closes.
TEST(DesktopWindow, DrawsAheadWhileIdleAndDropsItWhenTheLevelCloses) {
  WindowGame& w = *OneWindow::game;
  w.shell.openLevels();
  w.shell.playLevel(1);
  w.window.redraw(false);
  w.window.drawAhead();
  ASSERT_TRUE(w.window.compositor().drawingAhead());
  for (int ms = 0; ms < 60000 && w.window.compositor().drawingAhead(); ++ms) {
    SDL_Delay(1);
    w.window.handlePending();
  }
  EXPECT_FALSE(w.window.compositor().drawingAhead()) << "every drawing was handed over";
  EXPECT_GT(w.window.compositor().picturesAhead(), 0u);

  w.escape();
  ASSERT_EQ(w.game.level(), nullptr);
  w.window.redraw(false);
  w.window.drawAhead();
  EXPECT_EQ(w.window.compositor().picturesAhead(), 0u) << "the room chooser keeps none of them";
  w.escape();
  EXPECT_EQ(w.game.currentWindow, "menu");
}

TEST(DesktopWindow, EscapeGoesBackOneStepAndLeavesFromTheMenu) {
  WindowGame& w = *OneWindow::game;
  ASSERT_EQ(w.game.currentWindow, "menu");
  // A shell screen goes back one screen.
  w.shell.openLevels();
  w.shell.openSettings();
  w.escape();
  EXPECT_EQ(w.game.currentWindow, "levels");
  w.escape();
  EXPECT_EQ(w.game.currentWindow, "menu");
  EXPECT_TRUE(w.window.running());

  // A close-up goes back to the room, and the room to the level choice,
  // keeping its attempt (a battery taken in the low cabinet).
  w.shell.openLevels();
  w.shell.playLevel(2);
  w.game.press(w.game.level()->current().piece("goto5").hitArea().centre());
  w.game.press(w.game.level()->current().piece("clickZone1").hitArea().centre());
  ASSERT_TRUE(w.shell.progress().inProgress(2));
  w.escape();
  ASSERT_NE(w.game.level(), nullptr);
  EXPECT_EQ(w.game.level()->currentIndex(), 0) << "the close-up goes back first";
  w.escape();
  EXPECT_TRUE(w.window.running());
  EXPECT_EQ(w.game.currentWindow, "levels");
  EXPECT_EQ(w.game.level(), nullptr);
  EXPECT_TRUE(w.shell.progress().inProgress(2)) << "the attempt is kept for next time";

  // The menu: Escape leaves the game.
  w.escape();
  ASSERT_EQ(w.game.currentWindow, "menu");
  w.escape();
  EXPECT_FALSE(w.window.running());
}

}  // namespace
}  // namespace lockout::desktop
