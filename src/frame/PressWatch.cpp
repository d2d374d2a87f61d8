/*
 * Tells whether a press had an effect by comparing two snapshots. The constructor stores the
 * level's folded look and the game's count of emitted events, so it has to run before the press;
 * changedNothing() takes both again and compares them. roomLook walks the scenes in index order
 * and addClip descends through each piece's children.
 */
#include "frame/PressWatch.h"

#include <cmath>
#include <string_view>

#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/Scene.h"

namespace lockout {

namespace {

// Mixes word by word; a chance collision between two looks of one room
// would take 2^64 presses.
struct Fold final : StateWriter {
  std::uint64_t h = 0x9e3779b97f4a7c15ULL;
  using StateWriter::add;
  void add(std::uint64_t v) override {
    // A multiplication carries changes only towards the higher bits; the shift below brings them
    // back down.
    h = (h ^ v) * 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
  }
  void add(std::string_view text) override {
    // The length goes first, so "ab" then "c" differs from "a" then "bc".
    add(static_cast<std::uint64_t>(text.size()));
    for (unsigned char c : text) add(c);
  }
};

void addClip(Fold& f, const Clip& c) {
  f.add(c.name());
  f.add(static_cast<std::uint64_t>(c.visible()) | c.takesPresses() << 1 |
        c.takesPressesAsWhole() << 2 | c.hasPressHandler() << 3);
  // Hundredths of a degree, so a turn from 10 to 10.25 goes from 1000 to 1025 and shows as a
  // change.
  f.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.frame())) << 32 |
        static_cast<std::uint32_t>(std::lround(c.rotation() * 100)));
  f.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.num)) << 32 |
        static_cast<std::uint32_t>(c.plusNum));
  if (c.text()) f.add(*c.text());
  f.add(c.children().size());
  for (const auto& child : c.children()) addClip(f, *child);
}

}  // namespace

std::uint64_t roomLook(Level& level) {
  Fold f;
  f.add(static_cast<std::uint64_t>(level.currentIndex()));
  f.add(level.won());
  level.ui.writeKept(f);
  f.add(level.inventory().size());
  for (int item : level.inventory()) f.add(static_cast<std::uint64_t>(item));
  f.add(level.answers().size());
  for (int step : level.answers()) f.add(static_cast<std::uint64_t>(step));
  f.add(level.combinations().size());
  for (int i = 0; i < level.sceneCount(); ++i) {
    Scene& scene = level.returnScene(i);
    scene.writeKept(f);
    for (const Mechanic* m : scene.mechanics()) m->writeKept(f);
    f.add(scene.children().size());
    for (const auto& piece : scene.children()) addClip(f, *piece);
  }
  return f.h;
}

PressWatch::PressWatch(Level& level)
    : level_(level), look_(roomLook(level)), events_(level.game().emitted()) {}

bool PressWatch::changedNothing() const {
  // The cheap count comes first: when an event was told, the walk over all scenes is skipped.
  return level_.game().emitted() == events_ && roomLook(level_) == look_;
}

}  // namespace lockout
