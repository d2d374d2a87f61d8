// The desktop's store: one JSON file, replaced atomically (temporary file,
// fsync, rename) so that a crash or a full disk never loses what was stored.
#pragma once

#include <filesystem>

#include "display/Store.h"

namespace lockout {

class FileStoreBackend : public StoreBackend {
 public:
  explicit FileStoreBackend(std::filesystem::path dir);
  std::optional<std::string> read() override;
  bool write(const std::string& text) override;
  void setAside(const std::string& why) override;
  std::filesystem::path file() const { return dir_ / "store.json"; }

 private:
  std::filesystem::path dir_;
};

}  // namespace lockout
