/*
 * Runs a pad whose buttons must be pressed in a set order. setup hooks press to the buttons and
 * loads the first stage; press then compares each entry with the current answers and carries on,
 * starts over, moves to the next stage or finishes. The stage in hand sits in answers, later ones
 * wait in allAnswers, and passWords grows until it matches. setup has to come first, because the
 * other steps reach the scene through scene_.
 */
#include "frame/SequencePad.h"

#include <algorithm>
#include <stdexcept>

#include "frame/Scene.h"

namespace lockout {

void SequencePad::setup(Scene& scene, SequenceSpec def) {
  if (def.stages.empty())
    throw std::logic_error(scene.name() + ": a sequence pad needs a solution");
  scene_ = &scene;
  spec_ = std::move(def);
  detached_ = false;
  scene.addMechanic(*this);
  multiStage_ = spec_.stages.size() > 1;
  allAnswers = spec_.stages;
  answers = allAnswers->front();
  allAnswers->erase(allAnswers->begin());
  passWords->clear();
  finished_ = false;
  for (const auto& name : spec_.buttons) {
    if (spec_.mark == ButtonMark::Frame2) scene.needFrames(name, 2);
    scene.onPress(name, std::function<void(Clip&)>([this](Clip& b) { press(b); }));
  }
  // Sized for the longest stage: stages of 3 and 5 presses get 5 places.
  size_t longest = 0;
  for (const auto& stage : spec_.stages) longest = std::max(longest, stage.size());
  setupEntryDisplay(scene, spec_.display, static_cast<int>(longest),
                    static_cast<int>(spec_.buttons.size()));
}

void SequencePad::showEntered() {
  if (!spec_.display.any()) return;
  std::vector<int> places;
  // Places count from 1: with buttons a, b, c, entering c then a gives 3, 1.
  for (const auto& name : passWords)
    places.push_back(static_cast<int>(std::find(spec_.buttons.begin(), spec_.buttons.end(), name) -
                                      spec_.buttons.begin()) +
                     1);
  showEntry(*scene_, spec_.display, places);
}

void SequencePad::press(Clip& button) {
  // A finished pad's lists are dropped; a press that still reaches one of
  // its buttons (they keep their handlers) must not reopen the entry.
  if (finished_) return;
  scene_->lvl->playSound("click_num");
  passWords->push_back(button.name());
  size_t at = passWords.size() - 1;
  if (at < answers.size() && (*answers)[at] == button.name()) {
    if (spec_.mark == ButtonMark::Frame2)
      button.gotoFrame(2);
    else
      button.setVisible(false);
    button.setTakesPresses(false);
    showEntered();
    if (spec_.onEntry) spec_.onEntry(true);
  } else {
    // The wrong button is already in passWords, so it is reset with the others. This also empties
    // the read-out, so it comes before showWrongEntry.
    restoreEntered();
    if (spec_.display.any()) showWrongEntry(*scene_, spec_.display);
    if (spec_.onEntry) spec_.onEntry(false);
    return;
  }
  if (passWords.size() < answers.size()) return;

  if (!multiStage_) {
    answers->clear();
    // Emptied without restoreEntered, so the solved buttons keep their marks.
    passWords->clear();
    finished_ = true;
    if (spec_.onSolved) spec_.onSolved();
    return;
  }
  restoreEntered();
  int left = static_cast<int>(allAnswers.size());
  // Runs while answers still holds the finished stage; three stages report 2, 1, then 0.
  if (spec_.onStage) spec_.onStage(left);
  // Has to return here: front() below needs a stage left in allAnswers.
  if (left == 0) {
    detach();
    answers->clear();
    finished_ = true;
    if (spec_.onSolved) spec_.onSolved();
    return;
  }
  answers = allAnswers->front();
  allAnswers->erase(allAnswers->begin());
}

void SequencePad::restoreEntered() {
  for (const auto& name : passWords) {
    Clip& b = scene_->piece(name);
    if (spec_.mark == ButtonMark::Frame2)
      b.gotoFrame(1);
    else
      b.setVisible(true);
    b.setTakesPresses(true);
  }
  passWords->clear();
  showEntered();
}

void SequencePad::detach() {
  detached_ = true;
  for (const auto& name : spec_.buttons) scene_->removeHandler(name);
}

std::vector<std::string> SequencePad::solutionPresses() const {
  if (!scene_ || finished_ || detached_ || passWords.size() >= answers.size()) return {};
  // A wrong button empties the entry at once, so what is entered is always
  // the start of the stage's list.
  return {answers.begin() + static_cast<long>(passWords.size()), answers.end()};
}

std::vector<std::string> SequencePad::pressPieces() const {
  return spec_.buttons;
}

}  // namespace lockout
