#include "display/Store.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace lockout {

Store::Store(std::unique_ptr<StoreBackend> backend) : backend_(std::move(backend)) {}

void Store::load() {
  data = nlohmann::json::object();
  auto text = backend_->read();
  if (!text) return;
  auto parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    backend_->setAside("it is not a JSON object");
    return;
  }
  if (!keys.empty() && !parsed.empty() &&
      std::none_of(parsed.items().begin(), parsed.items().end(),
                   [&](const auto& kv) { return keys.count(kv.key()) > 0; })) {
    backend_->setAside("it holds none of the game's values");
    return;
  }
  data = std::move(parsed);
}

bool Store::flush() {
  if (!backend_->write(data.dump(2) + "\n")) return false;
  if (onFlush) onFlush();
  return true;
}

std::string defaultStoreDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/lockout";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/lockout";
  return ".lockout";
}

}  // namespace lockout
