#include "scene9/scene9_12.h"

#include <array>
#include <string>
#include <vector>

namespace scene9 {

namespace {
// Where the eleven dials stand when the room opens.
constexpr std::array<int, 11> kStart = {1, 1, 1, 2, 1, 4, 7, 1, 4, 4, 6};
}  // namespace

void scene9_12::setup() {
  std::vector<std::string> dials;
  for (size_t i = 0; i < kStart.size(); ++i) {
    dials.push_back("it" + std::to_string(i + 1));
    gotoFrame(dials.back(), kStart[i]);
  }
  showsState("panelOpen");  // the plate swung aside and its lamp lit, once set
  hide("panelOpen");
  cover("it12", "it13");  // the cover and its dials lie over the screwdriver
  onPress("it13", &scene9_12::onIt13);
  panel.setup(*this,
              {.dials = dials, .solution = {2, 2, 6, 7, 4, 1, 2, 3, 7, 5, 4}, .onSolved = [this] {
                 panel.detach();
                 for (int i = 1; i <= 12; ++i) hide("it" + std::to_string(i));
                 show("panelOpen");
                 scene(0).hide("it3");
                 scene(0).show("cabinetPanelOpen");
                 lvl->playSound("ok");
               }});
  clues(panel, {{12, "it2"}});
}

void scene9_12::onIt13() {
  removeHandler("it13");
  hide("it13");
  lvl->addItem(9);
  lvl->passAnswer(2);
}

}  // namespace scene9
