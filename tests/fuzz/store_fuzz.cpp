// The store's file on any bytes, read as the game reads it at start: the
// store itself, the tips and rating, the shell's progress and the rating
// rewards still due. Nothing may crash; a file that is no store is set aside.
#include <cstdint>
#include <memory>
#include <string>

#include "display/Store.h"
#include "frame/Game.h"
#include "screens/Progress.h"
#include "screens/RateBox.h"

namespace {

// A memory store that notes when it is asked to set its text aside.
class Backend : public lockout::MemoryStoreBackend {
 public:
  explicit Backend(bool* setAside) : setAside_(setAside) {}
  std::optional<std::string> setAside(lockout::StoreProblem why) override {
    *setAside_ = true;
    return MemoryStoreBackend::setAside(why);
  }

 private:
  bool* setAside_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lockout;
  bool setAside = false;
  auto backend = std::make_unique<Backend>(&setAside);
  backend->text = std::string(reinterpret_cast<const char*>(data), size);
  GameOptions options;
  options.store = std::move(backend);
  options.wallClock = [] { return std::int64_t{1'800'000'000'000}; };
  Game game(std::move(options));
  // What was not set aside is an object, and it survives a write and a read.
  if (!setAside && !game.mySO.data.is_object()) __builtin_trap();
  Progress progress;
  progress.load(game.mySO.data);
  progress.save(game.mySO.data);
  resumeRatingRewards(game);
  game.clock().advance(120'000);
  game.mySO.flush();
  return 0;
}
