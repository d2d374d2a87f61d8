// Random play's pace: events a second (each a press, back, selection,
// combination, wait or bubble, with every check after it) over every room.
#include <benchmark/benchmark.h>

#include "app/random/RandomPlay.h"
#include "frame/Game.h"

namespace {

using namespace lockout;

// Arg 0: every room in turn, 2000 events each; arg N: room N alone.
void RandomPlayEvents(benchmark::State& state) {
  Game game;
  RandomPlayOptions options;
  options.level = static_cast<int>(state.range(0));
  options.events = 2000;
  long events = 0;
  for (auto _ : state) {
    RandomPlayResult r = playAtRandom(game, options);
    if (r.failure) {
      state.SkipWithError(r.failure->c_str());
      break;
    }
    events += r.events;
    ++options.seed;
  }
  state.SetItemsProcessed(events);
}
BENCHMARK(RandomPlayEvents)->Arg(0)->DenseRange(1, 15)->Unit(benchmark::kMillisecond);

}  // namespace
