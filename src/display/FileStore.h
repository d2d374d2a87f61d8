// The desktop's store: one JSON file, replaced atomically (temporary file,
// fsync, rename) so that a crash or a full disk never loses what was stored.
#pragma once

#include <filesystem>
#include <functional>

#include "display/Store.h"

namespace lockout {

class FileStoreBackend : public StoreBackend {
 public:
  explicit FileStoreBackend(std::filesystem::path dir);
  std::optional<std::string> read() override;
  bool write(const std::string& text) override;
  void setAside(const std::string& why) override;
  std::filesystem::path file() const { return dir_ / "store.json"; }

  // The steps of a write, in order.
  enum class Step { Create, Write, Sync, Close, Rename, SyncFolder };
  // For tests: asked before each step; true makes that step fail as the
  // system would (a Write that fails has written half of the text first).
  // Throwing from it stops the write right there, as a crash would.
  std::function<bool(Step)> failStep;

 private:
  bool failing(Step s) { return failStep && failStep(s); }
  std::filesystem::path dir_;
  // A folder that cannot be written is reported once, not at every save.
  bool warned_ = false;
};

}  // namespace lockout
