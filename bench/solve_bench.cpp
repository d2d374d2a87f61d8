// The solver's pace: one whole room searched to its last state, on one
// thread and on every core, reported as states a second. The goal is every
// room in about a minute on the machine that runs the tests.
#include <benchmark/benchmark.h>

#include <string>

#include "app/solve/Solver.h"
#include "frame/Game.h"

namespace {

using namespace lockout;

// Args: the room, and the threads (0: every core).
void SolveRoom(benchmark::State& state) {
  Game game;
  SolveOptions options;
  options.threads = static_cast<unsigned>(state.range(1));
  size_t states = 0;
  for (auto _ : state) {
    SolveReport r = solveLevel(game, static_cast<int>(state.range(0)), options);
    if (!r.complete || !r.escapable) {
      state.SkipWithError(("level " + std::to_string(r.level) + " was not searched whole").c_str());
      break;
    }
    states += r.states;
  }
  state.SetItemsProcessed(static_cast<int64_t>(states));
}
// A small room and a middling one on one thread and on every core; one of
// the three largest (a quarter of a million states) on every core.
BENCHMARK(SolveRoom)
    ->ArgsProduct({{3, 14}, {1, 0}})
    ->Args({13, 0})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
