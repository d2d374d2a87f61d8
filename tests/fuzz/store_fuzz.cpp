// The store's file and its log on any bytes, read as the game reads them at
// start: the store itself, the changes logged since, the tips and rating, the
// shell's progress and the rating rewards still due. The bytes up to the
// first NUL are the file, the lines after it the log. Nothing may crash; a
// file that is no store is set aside; and what the game keeps and writes,
// the next start reads as it is, without setting anything aside.
#include <cstdint>
#include <memory>
#include <optional>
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
  Backend* disk = backend.get();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = bytes.find('\0');
  backend->text = bytes.substr(0, nul);
  if (nul != std::string::npos) {
    // As the desktop reads its log: a last line without its newline is no change.
    for (std::size_t at = nul + 1, nl; (nl = bytes.find('\n', at)) != std::string::npos;
         at = nl + 1)
      backend->changes.push_back(bytes.substr(at, nl - at));
  }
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
  if (!game.mySO.flush()) return 0;
  const nlohmann::json kept = game.mySO.data;
  std::optional<std::string> written = disk->text;

  bool setAsideAgain = false;
  auto again = std::make_unique<Backend>(&setAsideAgain);
  again->text = written;
  Store next(std::move(again));
  next.keys = game.mySO.keys;
  next.load();
  if (setAsideAgain || next.data != kept) __builtin_trap();
  return 0;
}
