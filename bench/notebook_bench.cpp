// What the notebook costs: the look after every press (with and without a
// page to add; a page must cost the press no more than 50 us), and what a
// room's notebook holds at the end of its walkthrough (under 8 MB of
// pictures on the phone): the record of each page, its picture's markup as
// the phone draws it, and each page as a 350 by 260 picture of 4 bytes a
// pixel, as if every page were kept drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/play/Script.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/NotePicture.h"
#include "frame/Notebook.h"
#include "frame/Scene.h"

namespace {

using namespace lockout;

Game& game() {
  static Game g([] {
    GameOptions o;
    o.assets = LOCKOUT_ASSET_DIR;
    return o;
  }());
  return g;
}

// Level 9 looking at its wall cabinet, a view that is its own clue.
Level& atTheCabinet() {
  Level& level = game().openLevel(9);
  game().press(level.current().piece("goto2").hitArea().centre());
  return level;
}

void NotebookLookThatAddsAPage(benchmark::State& state) {
  Level& level = atTheCabinet();
  long added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    level.notebook().clear();
    state.ResumeTiming();
    added += level.notebook().look();
  }
  state.counters["pages_a_look"] = static_cast<double>(added) / state.iterations();
}
BENCHMARK(NotebookLookThatAddsAPage)->Unit(benchmark::kMicrosecond);

// What every other press pays.
void NotebookLookThatAddsNothing(benchmark::State& state) {
  Level& level = atTheCabinet();
  for (auto _ : state) benchmark::DoNotOptimize(level.notebook().look());
}
BENCHMARK(NotebookLookThatAddsNothing)->Unit(benchmark::kMicrosecond);

// The whole press into a view that adds a page, and back out.
void PressIntoAClueAndBack(benchmark::State& state) {
  Level& level = game().openLevel(9);
  const Point into = level.current().piece("goto2").hitArea().centre();
  const Point back = level.ui.child("back")->hitArea().centre();
  for (auto _ : state) {
    state.PauseTiming();
    level.notebook().clear();
    state.ResumeTiming();
    game().press(into);
    game().press(back);
  }
}
BENCHMARK(PressIntoAClueAndBack)->Unit(benchmark::kMicrosecond);

std::size_t recordBytes(const Notebook& notebook) {
  std::set<const Glimpse*> counted;
  std::size_t bytes = notebook.pages().capacity() * sizeof(NotePage);
  for (const auto& page : notebook.pages()) {
    bytes += page.glimpses.capacity() * sizeof(page.glimpses[0]);
    for (const auto& g : page.glimpses) {
      if (!counted.insert(g.get()).second) continue;
      bytes += sizeof(Glimpse) + g->pieces.capacity() * sizeof(PieceLook);
      for (const auto& p : g->pieces) bytes += p.text ? p.text->capacity() : 0;
    }
  }
  return bytes;
}

// Every room along its walkthrough; the counters tell the largest notebook.
void NotebookOfEachRoomOnThePhone(benchmark::State& state) {
  double most = 0, mostPages = 0, mostLevel = 0;
  for (auto _ : state) {
    for (int n = 1; n <= 15; ++n) {
      std::ifstream file(std::string(LOCKOUT_ASSET_DIR) + "/../tests/levels/level" +
                         std::to_string(n) + ".play");
      std::ostringstream trace;
      ScriptRunner runner(game(), trace);
      runner.runAll(file, "level" + std::to_string(n));
      Level& level = *game().level();
      const Notebook& notebook = level.notebook();
      std::size_t bytes = recordBytes(notebook);
      auto artOf = [&](int scene) { return level.returnScene(scene).art.get(); };
      for (const auto& page : notebook.pages()) {
        bytes += notePageSvg(page, artOf, Rect::of(0, 0, 350, 260)).size();
        bytes += 350 * 260 * 4;
      }
      if (static_cast<double>(bytes) > most) {
        most = static_cast<double>(bytes);
        mostPages = static_cast<double>(notebook.pages().size());
        mostLevel = n;
      }
    }
  }
  state.counters["most_MB"] = most / (1 << 20);
  state.counters["its_pages"] = mostPages;
  state.counters["its_level"] = mostLevel;
}
BENCHMARK(NotebookOfEachRoomOnThePhone)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
