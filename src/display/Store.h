// The small persistent key-value store of the shell (`mySO`). The values live
// in `data`; `flush()` writes them out whole, at once, and `change()` saves
// one small change at the cost of its own size (appended to a log that is
// folded into the whole store now and then). A backend keeps the text: a
// JSON file on the desktop, localStorage in the browser, memory in tests.
//
// Whatever the stored text holds, loading never crashes and never keeps
// what the game cannot use: a text that is not a store, or a value of the
// wrong shape, is kept aside whole and told (`trouble`), and the values that
// can be kept are.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace lockout {

// Why a stored text was kept aside instead of being read.
enum class StoreProblem {
  NotJson,     // not JSON at all
  Truncated,   // JSON cut short, as by a write that was stopped
  NotUtf8,     // bytes that are not UTF-8 text
  TooLarge,    // larger than any store the game writes
  TooDeep,     // nested deeper than any store the game writes
  NotAFile,    // a folder, a pipe or a device in the store's place
  Foreign,     // a JSON object that holds none of the game's values
  WrongShape,  // one of the game's values of the wrong kind or out of range
  BadLog,      // the log of changes since is no file, or changes what the game never does
};
const char* describe(StoreProblem p);

// What became of a write.
enum class StoreResult {
  Ok,
  Full,    // no room left (a full disk, the browser's quota)
  InUse,   // another game owns the store: this one does not save
  NoLock,  // the store's lock cannot be held, so this game does not save
  Held,    // an unreadable store could not be kept aside: nothing is written over it
  Failed,  // anything else (a read-only folder, an I/O error)
};

// Why the lock that keeps a second game from writing cannot be held.
enum class LockProblem {
  NotAFile,  // a folder, a link or a pipe in the lock file's place
  NoAccess,  // the lock file is there but may not be opened
};

class StoreBackend {
 public:
  // The largest text a store may hold; a larger one is not read.
  static constexpr std::size_t kMostBytes = 4 << 20;
  virtual ~StoreBackend() = default;
  struct Stored {
    std::optional<std::string> text;         // nothing: nothing stored yet
    std::vector<std::string> changes;        // logged since the text was written, oldest first
    std::optional<StoreProblem> unreadable;  // the text was there but could not be read
    bool logUnreadable = false;              // the log was there but is no file that can be read
  };
  virtual Stored read() = 0;
  // Replaces the stored text whole and empties the change log. On any
  // failure what was stored before is still there.
  virtual StoreResult write(const std::string& text) = 0;
  // Adds one line to the change log. A line cut short by a crash is dropped
  // when read back.
  virtual StoreResult append(const std::string& line) = 0;
  // Moves the stored text and its log out of the way, keeping them; returns
  // where they were kept, or nothing when they could not be kept (then they
  // are left in place). May be asked again after a failure.
  virtual std::optional<std::string> setAside(StoreProblem why) = 0;
  // True when another game holds this store: then nothing is written.
  virtual bool inUse() const { return false; }
  // Set when the lock cannot be held: then nothing is written either.
  virtual std::optional<LockProblem> lockProblem() const { return std::nullopt; }
  // Where the store is kept, as the player is told it.
  virtual std::string where() const { return "store"; }
};

class MemoryStoreBackend : public StoreBackend {
 public:
  Stored read() override { return {text, changes, {}}; }
  StoreResult write(const std::string& t) override;
  StoreResult append(const std::string& line) override;
  std::optional<std::string> setAside(StoreProblem why) override;
  std::optional<std::string> text;
  std::vector<std::string> changes;
  std::vector<std::string> keptAside;
};

class Store {
 public:
  explicit Store(std::unique_ptr<StoreBackend> backend = std::make_unique<MemoryStoreBackend>());
  // Reads the backend (the whole text, then the changes logged since). What
  // had to be kept aside is replaced at once by what could be read, so that
  // nothing salvaged lives only in memory.
  void load();
  // Writes every value out whole; true when it was written.
  bool flush();
  // Saves `patch` (a JSON Patch of `data`, applied here) by appending it to
  // the log: the cost of a change does not grow with the store. The log is
  // folded into the whole store once it outgrows the store.
  bool change(const nlohmann::json& patch);
  // Keeps the stored text aside for `why` (while `data` keeps what could be
  // read), notes it for the player and writes `data` in its place at once.
  // When the text cannot be kept aside, nothing is written over it: every
  // later save tries to keep it aside first.
  void setAside(StoreProblem why);

  nlohmann::json data = nlohmann::json::object();
  // The values the game keeps, each with the check of its shape; a value
  // that fails its check is dropped and the text kept aside. Unknown keys
  // are kept when small. Empty: any object is taken for a store.
  std::map<std::string, std::function<bool(const nlohmann::json&)>> keys;
  // Told after every successful save (the headless player traces it).
  std::function<void()> onFlush;

  // What went wrong reading the store, for the shell to tell the player once.
  struct Trouble {
    StoreProblem problem;
    std::optional<std::string> keptAs;
    std::string key;  // for WrongShape: the first value refused
  };
  std::optional<Trouble> trouble;
  StoreResult lastResult() const { return last_; }
  bool inUse() const { return backend_->inUse(); }
  std::optional<LockProblem> lockProblem() const { return backend_->lockProblem(); }
  // True while an unreadable store waits to be kept aside: nothing is saved.
  bool held() const { return held_.has_value(); }
  std::string where() const { return backend_->where(); }

  // Limits of what is read: nesting depth, and the size of a value under a
  // key the game does not know.
  static constexpr int kMostDepth = 32;
  static constexpr std::size_t kMostUnknownBytes = 4096;
  // The work that replaying the log may take (a step of a path, an element
  // of a list moved up or down), far above what any log the game writes needs.
  static constexpr long kMostLogWork = 16L << 20;

 private:
  bool done(StoreResult r);
  // Keeps the text aside if it waits for that; false while it cannot be.
  bool keptAsideFirst();
  // Applies the logged lines to `value`, up to the first that cannot be
  // applied whole; names the problem when that line was refused.
  std::optional<StoreProblem> replay(nlohmann::json& value, const std::string& text,
                                     const std::vector<std::string>& lines);
  std::optional<StoreProblem> held_;
  std::unique_ptr<StoreBackend> backend_;
  StoreResult last_ = StoreResult::Ok;
  // The log belongs to one writing of the whole text: lines of an older
  // one (left by a crash between the two steps of a fold) are not replayed.
  std::int64_t generation_ = 0;
  std::size_t logBytes_ = 0;
  std::size_t textBytes_ = 0;
  bool textInPlace_ = false;
};

// $XDG_DATA_HOME/lockout, falling back to ~/.local/share/lockout.
std::string defaultStoreDir();

}  // namespace lockout
