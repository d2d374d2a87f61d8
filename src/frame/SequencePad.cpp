#include "frame/SequencePad.h"

#include <stdexcept>

#include "frame/Scene.h"

namespace lockout {

void SequencePad::setup(Scene& scene, SequenceSpec def) {
  if (def.stages.empty()) throw std::logic_error(scene.name() + ": a sequence pad needs a solution");
  scene_ = &scene;
  spec_ = std::move(def);
  multiStage_ = spec_.stages.size() > 1;
  allAnswers = spec_.stages;
  answers = allAnswers.front();
  allAnswers.erase(allAnswers.begin());
  passWords.clear();
  finished_ = false;
  for (const auto& name : spec_.buttons) {
    if (spec_.mark == ButtonMark::Frame2) scene.needFrames(name, 2);
    scene.onPress(name, std::function<void(Clip&)>([this](Clip& b) { press(b); }));
  }
}

void SequencePad::press(Clip& button) {
  // A finished pad's lists are dropped; a press that still reaches one of
  // its buttons (they keep their handlers) must not reopen the entry.
  if (finished_) return;
  scene_->lvl->playSound("click_num");
  passWords.push_back(button.name());
  size_t at = passWords.size() - 1;
  if (at < answers.size() && answers[at] == button.name()) {
    if (spec_.mark == ButtonMark::Frame2) button.gotoFrame(2);
    else button.setVisible(false);
    button.setTakesPresses(false);
    if (spec_.onEntry) spec_.onEntry(true);
  } else {
    restoreEntered();
    if (spec_.onEntry) spec_.onEntry(false);
    return;
  }
  if (passWords.size() < answers.size()) return;

  if (!multiStage_) {
    answers.clear();
    passWords.clear();
    finished_ = true;
    if (spec_.onSolved) spec_.onSolved();
    return;
  }
  restoreEntered();
  int left = static_cast<int>(allAnswers.size());
  if (spec_.onStage) spec_.onStage(left);
  if (left == 0) {
    detach();
    answers.clear();
    finished_ = true;
    if (spec_.onSolved) spec_.onSolved();
    return;
  }
  answers = allAnswers.front();
  allAnswers.erase(allAnswers.begin());
}

void SequencePad::restoreEntered() {
  for (const auto& name : passWords) {
    Clip& b = scene_->piece(name);
    if (spec_.mark == ButtonMark::Frame2) b.gotoFrame(1);
    else b.setVisible(true);
    b.setTakesPresses(true);
  }
  passWords.clear();
}

void SequencePad::detach() {
  for (const auto& name : spec_.buttons) scene_->removeHandler(name);
}

}  // namespace lockout
