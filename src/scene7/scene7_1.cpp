#include "scene7/scene7_1.h"

namespace scene7 {

namespace {
// Each hotspot of the room and the close-up it shows.
struct Way {
  const char* hotspot;
  int scene;
};
constexpr Way kWays[] = {{"goto1", 4}, {"goto2", 2}, {"goto3", 3}, {"goto4", 6},
                         {"goto5", 8}, {"goto6", 7}, {"goto7", 5}};
}  // namespace

void scene7_1::setup() {
  hide({"it1", "it3", "it4", "it6", "it7", "it8", "it9", "it10", "it13", "it18", "it21"});
  // Pictures of what the close-ups changed; they take no presses.
  const char* const pictures[] = {"drawerOpen",  "drawerTile",  "cabinetOpen",
                                  "cabinetBulb", "boardArrow7", "robotSign",
                                  "duckSign",    "carSign",     "bearSign"};
  for (const char* p : pictures) {
    showsState(p);
    hide(p);
  }
  showsState("doorTile");   // the tile on the desk's lower door, until the board opens it
  showsState("deskRobot");  // the robot on the desk, until it is taken
  showsState("lockerCar");  // the car in the locker, until it is taken
  for (const char* p : {"knob1", "knob2", "knob3", "knob4"}) showsState(p);  // the sliders' knobs
  // The board's tiles, turned as the board's own (the missing seventh comes with the tile).
  for (const char* p : {"boardArrow1", "boardArrow2", "boardArrow3", "boardArrow4", "boardArrow5",
                        "boardArrow6", "boardArrow8", "boardArrow9"})
    showsState(p);
  // The way out lies beneath the locked door and its hotspot until the lock opens.
  cover("it20", "gotoWin");
  cover("goto7", "gotoWin");
  for (const Way& way : kWays)
    onPress(way.hotspot, [this, target = way.scene] { lvl->showScene(target); });
  onPress("gotoWin", &scene7_1::onGotoWin);
}

void scene7_1::onGotoWin() {
  lvl->win();
  lvl->passAnswer(6);
}

}  // namespace scene7
