// An item slot: a piece whose frame shows the item it holds (frame 1 when
// empty). A press on a full slot gives its item back, whatever is selected;
// a press on an empty slot with an accepted item selected shows that item's
// frame, consumes the item and plays its cue. `onChange` runs after either,
// for the level's test of its slots (and its hub mirrors).
#pragma once

#include <functional>
#include <map>
#include <string>

namespace lockout {

class Scene;

struct SlotSpec {
  std::string piece;
  // The hotspot pressed for the slot, when it is not the slot itself.
  std::string via;
  std::map<int, int> frameOfItem;          // accepted item id -> its frame
  std::map<int, std::string> soundOfItem;  // default "click_object"
  // The cue plays before the slot takes the item (the order some rooms list).
  bool soundFirst = false;
  std::function<void()> onChange;
};

class ItemSlot {
 public:
  ItemSlot() = default;
  ItemSlot(const ItemSlot&) = delete;
  ItemSlot& operator=(const ItemSlot&) = delete;
  void setup(Scene& scene, SlotSpec def);
  void press();
  // The item the slot holds, or 0 when empty.
  int holds() const;
  // The piece that takes its presses: the slot or the hotspot above it.
  const std::string& pressPiece() const { return spec_.via.empty() ? spec_.piece : spec_.via; }
  // The piece that shows what it holds.
  const std::string& piece() const { return spec_.piece; }
  void detach();

 private:
  Scene* scene_ = nullptr;
  SlotSpec spec_;
};

}  // namespace lockout
