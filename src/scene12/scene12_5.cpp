#include "scene12/scene12_5.h"

#include "display/Clip.h"

namespace scene12 {

namespace {
constexpr const char* kSliders[] = {"it2", "it3", "it4", "it5"};
}

void scene12_5::setup() {
  hide("it1");
  for (const char* name : kSliders) {
    showsState(std::string("sliderWay") + name[2]);
    pressesAsWhole(name);
    noPresses(name);
    gotoFrame(name, 2);
    piece(name).plusNum = -1;
    showSlider(piece(name));
  }
  cover("it6", "it7");  // the cover over the knob, until the sliders are set
  sliders.setup(*this, {.dials = {"it2", "it3", "it4", "it5"},
                        .solution = {4, 2, 3, 1},
                        .onSolved = [this] { onSolved(); },
                        .swingTop = 4,
                        .afterStep = [this](lockout::Clip& s) { showSlider(s); }});
  clues(sliders, {{0, "it12"}});
  onPress("clickZone", &scene12_5::onClickZone);
  onPress("it7", &scene12_5::onIt7);
  // Until the battery is in, a tap on the sliders answers with the soft cue alone.
  onPress("slidersDead", [] {});
  showsState("meterPower");
  hide("meterPower");
}

// Each slider's arrow shows which way its next step goes, and the room's
// meter shows the knob where it stands.
void scene12_5::showSlider(lockout::Clip& slider) {
  std::string k(1, slider.name().back());
  gotoFrame("sliderWay" + k, slider.plusNum > 0 ? 2 : 1);
  scene(0).gotoFrame("meterSlider" + k, slider.frame());
}

void scene12_5::onClickZone() {
  if (!holding(9)) return;
  removeHandler("clickZone");
  hide("clickZone");
  show({"it1", "meterPower"});
  hide("slidersDead");
  consume();
  for (const char* name : kSliders) piece(name).setTakesPresses(true);
  scene(0).show("it11");
  lvl->playSound("ok");
}

void scene12_5::onSolved() {
  sliders.detach();
  hide("it6");
  scene(0).hide("it3");
  lvl->playSound("ok");
}

void scene12_5::onIt7() {
  removeHandler("it7");
  hide("it7");
  lvl->addItem(10);
  lvl->passAnswer(5);
}

}  // namespace scene12
