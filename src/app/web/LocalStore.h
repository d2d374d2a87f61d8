// The browser's store: the JSON text kept in localStorage under one key. A
// store that cannot be read is kept aside under a second key, so a player's
// progress is never thrown away.
#pragma once

#include "display/Store.h"

namespace lockout {

class LocalStoreBackend : public StoreBackend {
 public:
  std::optional<std::string> read() override;
  bool write(const std::string& text) override;
  void setAside(const std::string& why) override;
};

}  // namespace lockout
