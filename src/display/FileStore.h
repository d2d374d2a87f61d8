// The desktop's store: a folder holding store.json, replaced atomically
// (a temporary file of its own, fsync, rename, fsync of the folder), and
// store.log, the changes appended since (each one synced). A crash, a full
// disk or a planted link never loses or overwrites what was stored.
//
// One game at a time owns the folder (a lock held while it runs, let go by
// the system even when the game crashes); a second game reads the store but
// saves nothing, and says so.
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
  std::string where() const override { return dir_.string(); }
  std::filesystem::path file() const { return dir_ / "store.json"; }
  std::filesystem::path log() const { return dir_ / "store.log"; }

  // The steps of a write, in order, and of an append.
  enum class Step { Create, Write, Sync, Close, Rename, SyncFolder, Append, SyncLog };
  // For tests: asked before each step; true makes that step fail as the
  // system would (a Write or Append that fails has written half of its text
  // first). Throwing from it stops right there, as a crash would.
  std::function<bool(Step)> failStep;

 private:
  bool failing(Step s) { return failStep && failStep(s); }
  // Takes the folder's lock, once; false when another game holds it.
  bool claim();
  StoreResult fail(const char* what, int error);
  std::filesystem::path dir_;
  bool claimed_ = false;
  bool inUse_ = false;
  int lockFd_ = -1;
  int logFd_ = -1;
  // A folder that cannot be written is reported once, not at every save.
  bool warned_ = false;
  unsigned tmpCount_ = 0;
};

}  // namespace lockout
