// A room's state told in 128 bits: everything its pieces and the level show
// (every piece of every scene, the mechanics' own entries, the scenes' own
// flags, the inventory and the items gone from it, the scene on show, the
// answer steps, the bubble and the win). Two states with one key are the same room for every press to
// come: the solver tells its states apart by it, and the shell checks by it
// that a resumed attempt came back whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

namespace lockout {

class Level;

struct RoomKey {
  std::uint64_t h1 = 0, h2 = 0;
  bool operator==(const RoomKey&) const = default;
  auto operator<=>(const RoomKey&) const = default;
  std::string hex() const;
};
struct RoomKeyHash {
  std::size_t operator()(const RoomKey& k) const {
    return static_cast<std::size_t>(k.h1 ^ (k.h2 * 0x9e3779b97f4a7c15ULL));
  }
};

// The room's state. Not the selection: the solver sets it for itself before
// every press. Not where the back control leads: no room reads it.
// The inventory counts as a multiset: its order changes nothing a scene does.
// `roomOnly` leaves out the scenes' pieces and `skipItems` some items, to
// tell whether a press on a puzzle changed anything beyond the puzzle and
// the pictures of it.
RoomKey roomKey(Level& level, bool roomOnly = false, const std::set<int>& skipItems = {});

// The state as the player left it: the room's state with the selection,
// the inventory's order and where back leads, all of which a kept press may
// rely on when it is played again, and the clues seen for the notebook.
RoomKey playerKey(Level& level);

}  // namespace lockout
