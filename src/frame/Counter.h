// A counted tool: it survives a fixed number of combinations. The combination
// callback calls `spend()` and adds the tool back while uses remain.
//
//   lvl->addItemCombination(3, 1, 4, [this] { if (knife.spend()) lvl->addItem(3); });
#pragma once

namespace lockout {

struct Counter {
  unsigned remaining = 0;
  // Counts one use down; true while uses remain afterwards.
  bool spend() {
    if (remaining > 0) --remaining;
    return remaining > 0;
  }
};

}  // namespace lockout
