// What saving one press costs, with the disk sync, in a room whose attempt
// already keeps 10, 1,000 or 10,000 presses: the same at all three (one line
// appended to the store's log and synced; the log folded into the whole
// store once it outgrows it, which the iterations share).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "display/FileStore.h"
#include "display/Store.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/RoomState.h"
#include "screens/Progress.h"

namespace {

namespace fs = std::filesystem;
using namespace lockout;

KeptInput pressAt(int i) {
  return {{Level::Input::Kind::Press, {100.0 + i % 700, 80.0 + i % 500}}, 1000.0 * i};
}

void SavingOnePress(benchmark::State& state) {
  const auto kept = static_cast<size_t>(state.range(0));
  fs::path dir = fs::temp_directory_path() / ("lockout-bench-store-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  {
    Store store(std::make_unique<FileStoreBackend>(dir));
    store.load();
    Progress progress;
    Attempt& room = progress.rooms[3];
    for (size_t i = 0; i < kept; ++i) room.inputs.push_back(pressAt(static_cast<int>(i)));
    progress.save(store.data);
    store.flush();
    const std::string check = RoomKey{0x1234, 0x5678}.hex();
    int i = 0;
    for (auto _ : state) {
      // The newest press is taken back and another kept in its place, so the
      // attempt holds `kept` presses throughout.
      bool ok = store.change(progress.keepInput(3, kept - 1, pressAt(++i), check, 1000.0 * i));
      benchmark::DoNotOptimize(ok);
    }
    state.counters["store KB"] = static_cast<double>(fs::file_size(dir / "store.json")) / 1024;
  }
  fs::remove_all(dir);
}
// Enough presses that the folds of the largest store are counted in.
BENCHMARK(SavingOnePress)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(6000)
    ->Unit(benchmark::kMicrosecond);

// What the disk alone takes for one synced line: the floor under the above.
void SyncingOneLineAlone(benchmark::State& state) {
  fs::path file = fs::temp_directory_path() / ("lockout-bench-sync-" + std::to_string(::getpid()));
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_TRUNC | O_CLOEXEC, 0600);
  const std::string line(100, 'x');
  for (auto _ : state) {
    benchmark::DoNotOptimize(::write(fd, line.data(), line.size()));
    ::fdatasync(fd);
  }
  ::close(fd);
  fs::remove(file);
}
BENCHMARK(SyncingOneLineAlone)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The shell tells a room's state by its key after every press: its cost in
// the largest room.
void KeyOfTheLargestRoom(benchmark::State& state) {
  GameOptions o;
  Game game(std::move(o));
  Level& level = game.openLevel(15);
  for (auto _ : state) benchmark::DoNotOptimize(playerKey(level));
}
BENCHMARK(KeyOfTheLargestRoom)->Unit(benchmark::kMicrosecond);

}  // namespace
