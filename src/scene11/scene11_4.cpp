#include "scene11/scene11_4.h"

#include <string>

namespace scene11 {

namespace {
// Each locker: the lock's scene, the piece there that shows the lock still
// shut, and the scene behind the lock.
struct Locker {
  int lock;
  const char* shut;
  int inside;
};
constexpr Locker kLockers[] = {{9, "clickZone", 4}, {12, "clickZone", 8}, {6, "it1", 10}};
}  // namespace

void scene11_4::setup() {
  for (auto name : {"locker1Open", "locker2Open", "locker3Open", "panelSolved"}) showsState(name);
  hide({"locker1Open", "locker2Open", "locker3Open", "panelSolved"});
  for (int k = 1; k <= 3; ++k) onPress("clickZone" + std::to_string(k), [this, k] { onLocker(k); });
}

void scene11_4::onLocker(int locker) {
  const Locker& l = kLockers[locker - 1];
  lvl->showScene(scene(l.lock).visible(l.shut) ? l.lock : l.inside);
  lvl->backScene = 3;
}

}  // namespace scene11
