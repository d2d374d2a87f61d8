#include "scene4/scene4_3.h"

#include <array>

namespace scene4 {

namespace {

struct Lock {
  const char* piece;
  int key;            // the item that opens it
  const char* inHub;  // its picture on the hub's cabinet
};

// Red, green and blue padlocks, each for the key of its colour.
constexpr std::array<Lock, 3> locks = {{
    {"it1", 8, "it13"},
    {"it2", 6, "it14"},
    {"it3", 5, "it15"},
}};

}  // namespace

void scene4_3::setup() {
  cover("it5", "it4");  // the chained doors hide the exit key
  noPresses("it4");     // ... which can be taken only once the locks are off
  hide("doorsOpen");
  showsState("doorsOpen");
  for (const auto& lock : locks) onPress(lock.piece, &scene4_3::onLock);
  onPress("it4", &scene4_3::onIt4);
}

void scene4_3::onLock(lockout::Clip& pressed) {
  for (const auto& lock : locks) {
    if (pressed.name() != lock.piece) continue;
    if (!holding(lock.key)) return;
    removeHandler(lock.piece);
    hide(lock.piece);
    scene(0).hide(lock.inHub);
    consume();
    checkLocks();
    return;
  }
}

void scene4_3::checkLocks() {
  lvl->playSound("ok");
  for (const auto& lock : locks)
    if (visible(lock.piece)) return;
  hide("it5");
  show("doorsOpen");
  piece("it4").setTakesPresses(true);
  scene(0).hide("it11");
  scene(0).show({"it3", "goto3", "gotoWin"});
}

void scene4_3::onIt4() {
  removeHandler("it4");
  hide("it4");
  lvl->addItem(9);
  scene(0).hide("exitKey");
}

}  // namespace scene4
