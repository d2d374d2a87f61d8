// The selected place of the inventory bar. `item` is the id of the selected
// item, or 0 when nothing is selected (every item id of the game is 1 or more).
#pragma once

namespace lockout {

struct InventorySlot {
  int item = 0;
};

}  // namespace lockout
