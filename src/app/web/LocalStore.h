// The browser's store, in localStorage: the whole text under one key, and
// the changes since under numbered keys of their own, so that saving a press
// costs one small item, not the whole store. A store that cannot be read is
// kept aside under keys of its own, so a player's progress is never thrown
// away.
//
// One tab at a time owns the store: a tab that opens takes it over (the
// others read what it says and stop saving, and tell their player so), having
// read everything the other tab saved up to its last press.
#pragma once

#include <string>

#include "display/Store.h"

namespace lockout {

class LocalStoreBackend : public StoreBackend {
 public:
  LocalStoreBackend();
  Stored read() override;
  StoreResult write(const std::string& text) override;
  StoreResult append(const std::string& line) override;
  std::optional<std::string> setAside(StoreProblem why) override;
  bool inUse() const override;
  std::string where() const override { return "this browser's storage"; }

 private:
  std::string tab_;  // this tab's mark in "lockout.owner"
  int nextLine_ = 0;
};

}  // namespace lockout
