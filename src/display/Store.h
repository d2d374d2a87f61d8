// The small persistent key-value store of the shell (`mySO`). The values live
// in `data`; `flush()` writes them out at once through a backend: a JSON file
// on the desktop, localStorage in the browser, memory in tests.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace lockout {

class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  // The stored text, or nothing when nothing has been stored yet.
  virtual std::optional<std::string> read() = 0;
  // Replaces the stored text whole; false (with a warning) when it failed, in
  // which case what was stored before is still there.
  virtual bool write(const std::string& text) = 0;
  // Called when the stored text could not be read as a store: keep it aside.
  virtual void setAside(const std::string& why) = 0;
};

class MemoryStoreBackend : public StoreBackend {
 public:
  std::optional<std::string> read() override { return text; }
  bool write(const std::string& t) override {
    text = t;
    return true;
  }
  void setAside(const std::string&) override { text.reset(); }
  std::optional<std::string> text;
};

class Store {
 public:
  explicit Store(std::unique_ptr<StoreBackend> backend = std::make_unique<MemoryStoreBackend>());
  // Reads the backend; a corrupt store, or a file that holds none of `keys`,
  // is set aside and the defaults are used.
  void load();
  bool flush();

  nlohmann::json data = nlohmann::json::object();
  // The keys the game writes; empty: any object is taken for a store.
  std::set<std::string> keys;
  // Told after every successful flush (the headless player traces it).
  std::function<void()> onFlush;

 private:
  std::unique_ptr<StoreBackend> backend_;
};

// $XDG_DATA_HOME/lockout, falling back to ~/.local/share/lockout.
std::string defaultStoreDir();

}  // namespace lockout
