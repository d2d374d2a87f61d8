/*
 * Folds a level's state into a 128-bit key. roomKey feeds a Hasher with the level's own values and
 * then, unless told otherwise, with the scenes, their mechanics and their clips; playerKey starts
 * from that key and adds what roomKey leaves out. Each value is mixed into the running state, so
 * the order of the add calls is part of the key.
 */
#include "frame/RoomState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/Level.h"
#include "frame/Mechanic.h"
#include "frame/Scene.h"

namespace lockout {

namespace {

// Two lanes of 64 bits, mixed word by word: a chance collision between two
// of a room's states would need both to agree.
struct Hasher final : StateWriter {
  std::uint64_t h1 = 0x9e3779b97f4a7c15ULL, h2 = 0xc2b2ae3d27d4eb4fULL;
  using StateWriter::add;
  void add(std::uint64_t v) override {
    // The lanes take in the value differently, one by xor and one by addition, so they do not
    // simply repeat each other.
    h1 = (h1 ^ v) * 0xff51afd7ed558ccdULL;
    h1 ^= h1 >> 33;
    h2 = (h2 + v + 0x632be59bd9b4e019ULL) * 0xc4ceb9fe1a85ec53ULL;
    h2 ^= h2 >> 29;
  }
  void add(std::string_view text) override {
    add(static_cast<std::uint64_t>(text.size()));
    std::uint64_t word = 0;
    size_t n = 0;
    // Packs eight bytes to a word, the first byte highest. Ten characters give the length 10, one
    // full word and a last word of two bytes; the length tells a short tail from one with leading
    // zero bytes.
    for (unsigned char ch : text) {
      word = word << 8 | ch;
      if (++n % 8 == 0) add(std::exchange(word, 0));
    }
    if (n % 8) add(word);
  }
};

void describe(const Clip& c, Hasher& h) {
  h.add(c.name());
  h.add(static_cast<std::uint64_t>(c.visible()) | c.takesPresses() << 1 |
        c.takesPressesAsWhole() << 2 | c.hasPressHandler() << 3);
  // Rounded to whole degrees, so a turn from 0 to 0.3 leaves the key as it was.
  h.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.frame())) << 32 |
        static_cast<std::uint32_t>(std::lround(c.rotation())));
  h.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.num)) << 32 |
        static_cast<std::uint32_t>(c.plusNum));
  if (c.text()) h.add(*c.text());
  // The child count marks where a clip's children end, so the same clips nested differently feed
  // different values.
  h.add(c.children().size());
  for (const auto& child : c.children()) describe(*child, h);
}

}  // namespace

std::string RoomKey::hex() const {
  // Two numbers of 16 hex digits each and the closing null.
  char buf[33];
  std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(h1),
                static_cast<unsigned long long>(h2));
  return buf;
}

RoomKey roomKey(Level& level, bool roomOnly, const std::set<int>& skipItems) {
  Hasher h;
  h.add(static_cast<std::uint64_t>(level.currentIndex()));
  h.add(level.won() ? 1 : 0);
  level.ui.writeKept(h);
  // Works on a sorted copy, so items 7, 3 and 3, 7 give one key. The sort also serves the binary
  // search below, and dropping the skipped items keeps the order.
  std::vector<int> inv = level.inventory();
  std::sort(inv.begin(), inv.end());
  inv.erase(std::remove_if(inv.begin(), inv.end(), [&](int i) { return skipItems.count(i) > 0; }),
            inv.end());
  h.add(inv.size());
  for (int i : inv) h.add(static_cast<std::uint64_t>(i));
  // Items given and gone again: the hints read them.
  for (int i : level.itemsGained())
    if (!std::binary_search(inv.begin(), inv.end(), i) && !skipItems.count(i))
      h.add(static_cast<std::uint64_t>(i) << 32);
  h.add(level.answers().size());
  for (int a : level.answers()) h.add(static_cast<std::uint64_t>(a));
  h.add(level.combinations().size());
  // The three fields stay apart as long as b and c lie between 0 and 1048575, the range of 20
  // bits.
  for (const auto& k : level.combinations())
    h.add(static_cast<std::uint64_t>(k.a) << 40 ^ static_cast<std::uint64_t>(k.b) << 20 ^
          static_cast<std::uint64_t>(k.c));
  // With roomOnly the scenes' flags and mechanics are left out too, not just their pieces.
  if (!roomOnly)
    for (int i = 0; i < level.sceneCount(); ++i) {
      Scene& scene = level.returnScene(i);
      scene.writeKept(h);
      h.add(scene.mechanics().size());
      for (const Mechanic* m : scene.mechanics()) m->writeKept(h);
      h.add(scene.children().size());
      for (const auto& child : scene.children()) describe(*child, h);
    }
  return {h.h1, h.h2};
}

RoomKey playerKey(Level& level) {
  RoomKey room = roomKey(level);
  Hasher h;
  h.add(room.h1);
  h.add(room.h2);
  // roomKey sorted the inventory, so it is added again in its actual order.
  h.add(level.inventory().size());
  for (int i : level.inventory()) h.add(static_cast<std::uint64_t>(i));
  h.add(static_cast<std::uint64_t>(static_cast<std::int64_t>(level.selectedPlace())));
  h.add(static_cast<std::uint64_t>(static_cast<std::int64_t>(level.backScene)));
  // The clues seen decide no press, but a resumed attempt rebuilds the
  // notebook by playing its inputs again: an input that showed a clue is
  // kept, not taken back.
  level.notebook().writeSeen(h);
  return {h.h1, h.h2};
}

}  // namespace lockout
