// A game on the test fixtures (tests/fixtures) whose events are kept as
// trace lines, and a level made of scene classes defined in a test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/LevelDef.h"
#include "frame/Scene.h"

namespace lockout::testing {

class TestGame {
 public:
  explicit TestGame(std::filesystem::path assets = LOCKOUT_FIXTURES, int language = 1)
      : game(options(std::move(assets), language)) {
    game.listen([this](const Event& e) { trace.push_back(traceLine(e)); });
  }

  // Opens fixture level 90 with one scene object per factory (art scene90_1, scene90_2).
  Level& open(std::vector<SceneFactory> scenes) {
    level = &game.openLevel(LevelDef{.number = 90, .scenes = std::move(scenes)});
    trace.clear();
    return *level;
  }
  // Presses the centre of a piece of the scene on show.
  void press(const std::string& name) {
    game.press(level->current().piece(name).hitArea().centre());
  }
  // The trace since the last call.
  std::vector<std::string> take() { return std::exchange(trace, {}); }

  Game game;
  Level* level = nullptr;
  std::vector<std::string> trace;

 private:
  static GameOptions options(std::filesystem::path assets, int language) {
    GameOptions o;
    o.assets = std::move(assets);
    o.language = language;
    return o;
  }
};

// A player's tap at `p`: on a window of the shell that has just opened, after
// its first moment; pressed and let go at one point.
inline void tap(Game& game, Point p) {
  if (!game.takesTapsNow()) game.clock().advance(Game::kFreshWindowMs);
  game.press(p);
  game.release(p);
}

// A scene whose set-up is a lambda, for fixtures that need one or two handlers.
class LambdaScene : public Scene {
 public:
  explicit LambdaScene(std::function<void(Scene&)> fn) : fn_(std::move(fn)) {}
  void setup() override {
    if (fn_) fn_(*this);
  }

 private:
  std::function<void(Scene&)> fn_;
};

inline SceneFactory scene(std::function<void(Scene&)> setup) {
  return [setup] { return std::make_unique<LambdaScene>(setup); };
}

using Trace = std::vector<std::string>;

}  // namespace lockout::testing
