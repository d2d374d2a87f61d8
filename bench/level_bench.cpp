// How long a room takes to open from its art, and what one press costs
// through the hit test and its handler.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/LevelRegistry.h"
#include "frame/Scene.h"

namespace {

namespace fs = std::filesystem;
using namespace lockout;

// A level of 17 scenes, each drawn with the tutorial office's hub (the
// richest picture there is), laid out as the loader expects.
fs::path seventeenSceneAssets() {
  fs::path root = fs::temp_directory_path() / "lockout-bench-assets";
  fs::path src = LOCKOUT_ASSET_DIR;
  fs::create_directories(root / "art" / "scene90");
  fs::create_directories(root / "art" / "ui");
  fs::copy_file(src / "art/ui/level_ui.svg", root / "art/ui/level_ui.svg", fs::copy_options::overwrite_existing);
  for (int n = 1; n <= 17; ++n)
    fs::copy_file(src / "art/scene1/scene1_1.svg", root / "art/scene90" / ("scene90_" + std::to_string(n) + ".svg"),
                  fs::copy_options::overwrite_existing);
  return root;
}

LevelDef seventeenScenes() {
  LevelDef def{.number = 90};
  for (int n = 0; n < 17; ++n) def.scenes.push_back(picture());
  return def;
}

// Cold: a fresh game reads and parses all 17 files and the overlay.
void OpenLevelOf17ScenesFromTheFiles(benchmark::State& state) {
  fs::path assets = seventeenSceneAssets();
  LevelDef def = seventeenScenes();
  for (auto _ : state) {
    GameOptions o;
    o.assets = assets;
    Game game(std::move(o));
    benchmark::DoNotOptimize(&game.openLevel(def));
  }
}
BENCHMARK(OpenLevelOf17ScenesFromTheFiles)->Unit(benchmark::kMillisecond);

// Warm: the art is already parsed, as when the player plays a room again.
void ReopenLevelOf17Scenes(benchmark::State& state) {
  GameOptions o;
  o.assets = seventeenSceneAssets();
  Game game(std::move(o));
  LevelDef def = seventeenScenes();
  for (auto _ : state) benchmark::DoNotOptimize(&game.openLevel(def));
}
BENCHMARK(ReopenLevelOf17Scenes)->Unit(benchmark::kMillisecond);

void OpenTheTutorialOffice(benchmark::State& state) {
  for (auto _ : state) {
    Game game;
    benchmark::DoNotOptimize(&game.openLevel(1));
  }
}
BENCHMARK(OpenTheTutorialOffice)->Unit(benchmark::kMillisecond);

// One press on a dial of the box lock: hit test over the level, the dial
// group's handler (sound, step, test) and the event to the listeners.
void PressADial(benchmark::State& state) {
  Game game;
  int events = 0;
  game.listen([&](const Event&) { ++events; });
  Level& level = game.openLevel(1);
  level.showScene(6);
  Point p = level.current().piece("it1").hitArea().centre();
  for (auto _ : state) game.press(p);
  benchmark::DoNotOptimize(events);
}
BENCHMARK(PressADial);

// A press on nothing in the busiest view: the hit test alone.
void PressOnTheHubBackground(benchmark::State& state) {
  Game game;
  Level& level = game.openLevel(1);
  (void)level;
  for (auto _ : state) game.press({470, 560});
}
BENCHMARK(PressOnTheHubBackground);

// A press that changes nothing, in the front ends' game that answers it:
// the room's look before and after (Level 8's seventeen scenes), beside the
// press itself. The exit's lock of Level 4 would do as well; Level 8 has
// the most pieces to look at.
void PressThatChangesNothingInTheLargestRoom(benchmark::State& state) {
  Game game;
  game.answersTaps = true;
  int nothing = 0;
  game.listen([&](const Event& e) { nothing += e.kind == Event::Kind::NothingHappens; });
  Level& level = game.openLevel(8);
  level.showScene(3);  // the wall panel's lock, which wants the small key
  Point p = level.current().piece("clickZone").hitArea().centre();
  for (auto _ : state) game.press(p);
  if (nothing == 0) state.SkipWithError("the press was not one that changes nothing");
}
BENCHMARK(PressThatChangesNothingInTheLargestRoom);

}  // namespace
