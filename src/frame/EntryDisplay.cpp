/*
 * Draws an entry by moving pieces to frames; each call to showEntry redraws from the whole list,
 * so nothing is remembered between calls.
 */
#include "frame/EntryDisplay.h"

#include "frame/Scene.h"

namespace lockout {

void setupEntryDisplay(Scene& scene, const EntryDisplay& display, int longest, int symbols) {
  if (!display.count.empty()) {
    // Frame 1 stands for nothing entered, so a code of four needs frames 1 to 5.
    scene.needFrames(display.count, longest + 1);
    scene.showsState(display.count);
  }
  for (const auto& place : display.places) {
    scene.needFrames(place, symbols + 1);
    scene.showsState(place);
  }
  if (!display.wrong.empty()) scene.showsState(display.wrong);
  showEntry(scene, display, {});
}

void showEntry(Scene& scene, const EntryDisplay& display, const std::vector<int>& entered) {
  if (!display.count.empty()) {
    scene.piece(display.count).gotoFrame(static_cast<int>(entered.size()) + 1);
  }
  for (size_t i = 0; i < display.places.size(); ++i) {
    scene.piece(display.places[i]).gotoFrame(i < entered.size() ? entered[i] + 1 : 1);
  }
  if (!display.wrong.empty()) scene.hide(display.wrong);
}

void showWrongEntry(Scene& scene, const EntryDisplay& display) {
  // This hides the mark as well, so it has to run before the mark is shown.
  showEntry(scene, display, {});
  if (!display.wrong.empty()) scene.show(display.wrong);
}

}  // namespace lockout
