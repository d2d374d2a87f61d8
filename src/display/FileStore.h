// The desktop's store: a folder holding store.json, replaced atomically
// (a temporary file of its own, fsync, rename, fsync of the folder), and
// store.log, the changes appended since (each one synced). A crash, a full
// disk or a planted link never loses or overwrites what was stored: every
// file of the folder is opened only when it is a regular file, never through
// a link, and never waited on.
//
// One game at a time owns the folder (a lock held while it runs, let go by
// the system even when the game crashes); a second game reads the store but
// saves nothing, and says so. A lock that cannot be held at all means no
// saving either, and the player is told why.
#pragma once

#include <filesystem>
#include <functional>

#include "display/Store.h"

namespace lockout {

class FileStoreBackend : public StoreBackend {
 public:
  explicit FileStoreBackend(std::filesystem::path dir);
  ~FileStoreBackend() override;
  FileStoreBackend(const FileStoreBackend&) = delete;
  FileStoreBackend& operator=(const FileStoreBackend&) = delete;

  Stored read() override;
  StoreResult write(const std::string& text) override;
  StoreResult append(const std::string& line) override;
  std::optional<std::string> setAside(StoreProblem why) override;
  bool inUse() const override { return inUse_; }
  std::optional<LockProblem> lockProblem() const override { return lockProblem_; }
  std::string where() const override { return dir_.string(); }
  std::filesystem::path file() const { return dir_ / "store.json"; }
  std::filesystem::path log() const { return dir_ / "store.log"; }
  std::filesystem::path lock() const { return dir_ / "store.lock"; }

  // The steps of a write, in order, then those of an append, then moving an
  // unreadable store aside.
  enum class Step {
    Create,      // the temporary file
    Write,       // the text into it
    Sync,        // its data to the disk
    Close,       // it
    Rename,      // it over store.json
    SyncFolder,  // the folder, so that a rename or a new file is on the disk
    ClearLog,    // the log, whose changes the new text holds
    OpenLog,     // the log, created when missing
    Append,      // one line to the log
    SyncLog,     // the log's data to the disk
    SetAside,    // store.json and its log renamed out of the way
  };
  // For tests: asked before each step; true makes that step fail as the
  // system would (a Write or Append that fails has written half of its text
  // first). Throwing from it stops right there, as a crash would.
  std::function<bool(Step)> failStep;
  // For tests: told after each step is done, with the file it was done to
  // (the file renamed, for Rename), so that their order can be checked.
  std::function<void(Step, const std::filesystem::path&)> onStep;

 private:
  bool failing(Step s) { return failStep && failStep(s); }
  // Does one step: false, with errno set, when it failed (`error` when a test made it fail).
  bool step(Step s, const std::filesystem::path& on, int error, const std::function<bool()>& call);
  // Holds the folder's lock, trying again until it is held, unless another
  // game holds it; false while it is not held.
  bool claim();
  StoreResult notClaimed();
  StoreResult fail(const std::string& what, int error);
  void clearLog();
  std::filesystem::path dir_;
  bool inUse_ = false;
  std::optional<LockProblem> lockProblem_;
  int lockError_ = 0;
  int lockFd_ = -1;
  int logFd_ = -1;
  // A folder that cannot be written is reported once, not at every save.
  bool warned_ = false;
  bool toldLeft_ = false;
  unsigned tmpCount_ = 0;
};

}  // namespace lockout
