// A counted tool: it survives a fixed number of combinations. The combination
// callback calls `spend()` and adds the tool back while uses remain. The uses
// left are the scene's state:
//
//   lockout::Counter knife{*this, 2};
//   lvl->addItemCombination(3, 1, 4, [this] { if (knife.spend()) lvl->addItem(3); });
#pragma once

#include "frame/Kept.h"

namespace lockout {

struct Counter {
  Counter(StateOwner& owner, unsigned uses) : remaining(owner, uses) {}
  Kept<unsigned> remaining;
  // Counts one use down; true while uses remain afterwards.
  bool spend() {
    if (remaining > 0) remaining = remaining - 1;
    return remaining > 0;
  }
};

}  // namespace lockout
