#include "scene6/scene6_6.h"

namespace scene6 {

void scene6_6::setup() {
  hide({"panelOpen", "fuseIn"});
  showsState("panelOpen");
  showsState("fuseIn");  // the fourth fuse in the box behind the hatch, its lamp and monitor lit
  onPress("it1", &scene6_6::onIt1);
  onPress("clickZone", &scene6_6::onClickZone);
  // The one-way crawl lies over the hatch until it is used.
  cover("clickZone", "hatch");
  onPress("hatch", &scene6_6::onHatch);
}

// The red button opens the hatch for good: the hub's arrow then leads behind it.
void scene6_6::onIt1() {
  removeHandler("it1");
  hide("it1");
  show("panelOpen");
  scene(0).show("it9");
  lvl->playSound("ok");
}

// Crawling through the hatch once, before the button has opened it.
void scene6_6::onClickZone() {
  removeHandler("clickZone");
  hide("clickZone");
  lvl->showScene(9);
}

// The hatch itself: shut it gives nothing; open, it leads behind, as the hub's arrow does.
void scene6_6::onHatch() {
  if (visible("panelOpen")) lvl->showScene(9);
}

}  // namespace scene6
