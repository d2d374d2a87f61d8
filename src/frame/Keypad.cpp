/*
 * Collects key presses into two parallel lists, the keys' numbers for judging and their places for
 * the read-out, and judges once as many numbers are in as the solution has. A match keeps the
 * entry and runs the callback; a mismatch goes through the same reset that puts every key's look
 * back. The entry also lets the solver work out which presses are still needed from any state.
 */
#include "frame/Keypad.h"

#include <algorithm>
#include <stdexcept>

#include "frame/Scene.h"

namespace lockout {

void Keypad::setup(Scene& scene, KeypadSpec def) {
  // Checked before anything is stored, so a bad spec leaves the keypad as it was.
  if (!def.nums.empty() && def.nums.size() != def.keys.size())
    throw std::logic_error(scene.name() + ": a keypad needs one number per key");
  scene_ = &scene;
  spec_ = std::move(def);
  detached_ = false;
  scene.addMechanic(*this);
  passWords->clear();
  for (size_t i = 0; i < spec_.keys.size(); ++i) {
    Clip& key = scene.piece(spec_.keys[i]);
    key.num = spec_.nums.empty() ? static_cast<int>(i) + 1 : spec_.nums[i];
    if (spec_.look == KeyLook::Indicator) scene.piece("it" + std::to_string(key.num));
    if (spec_.look == KeyLook::BrightDark) scene.piece("dark" + std::to_string(key.num));
    if (spec_.look == KeyLook::Lit) scene.needFrames(spec_.keys[i], 2);
    scene.onPress(spec_.keys[i], std::function<void(Clip&)>([this](Clip& k) { press(k); }));
  }
  enteredKeys_->clear();
  setupEntryDisplay(scene, spec_.display, static_cast<int>(spec_.solution.size()),
                    static_cast<int>(spec_.keys.size()));
}

void Keypad::showEntered() {
  if (spec_.display.any()) showEntry(*scene_, spec_.display, enteredKeys_);
}

void Keypad::press(Clip& key) {
  passWords->push_back(key.num);
  auto place = std::find(spec_.keys.begin(), spec_.keys.end(), key.name()) - spec_.keys.begin();
  // Places count from 1 and can differ from the numbers: with nums {7, 4}, the second key adds 4
  // to `passWords` and 2 here.
  enteredKeys_->push_back(static_cast<int>(place) + 1);
  showEntered();
  switch (spec_.look) {
    case KeyLook::Hide:
      key.setVisible(false);
      break;
    case KeyLook::Indicator:
      scene_->show("it" + std::to_string(key.num));
      break;
    case KeyLook::BrightDark:
      scene_->hide("bright" + std::to_string(key.num));
      scene_->show("dark" + std::to_string(key.num));
      break;
    case KeyLook::Lit:
      key.gotoFrame(2);
      key.setTakesPresses(false);
      break;
  }
  scene_->lvl->playSound("click_num");
  if (passWords.size() < spec_.solution.size()) return;
  if (passWords == spec_.solution) {
    if (spec_.onSolved) spec_.onSolved();
    return;
  }
  // The reset redraws the read-out as empty, so the wrong-entry mark has to come after it.
  restore();
  if (spec_.display.any()) showWrongEntry(*scene_, spec_.display);
}

void Keypad::restore() {
  passWords->clear();
  enteredKeys_->clear();
  showEntered();
  for (const auto& name : spec_.keys) {
    Clip& key = scene_->piece(name);
    switch (spec_.look) {
      case KeyLook::Hide:
        key.setVisible(true);
        break;
      case KeyLook::Indicator:
        scene_->hide("it" + std::to_string(key.num));
        break;
      case KeyLook::BrightDark:
        scene_->show("bright" + std::to_string(key.num));
        scene_->hide("dark" + std::to_string(key.num));
        break;
      case KeyLook::Lit:
        key.gotoFrame(1);
        key.setTakesPresses(true);
        break;
    }
  }
}

void Keypad::detach() {
  // The looks and the entry stay as they are; the flag makes `solutionPresses` return nothing from
  // now on.
  detached_ = true;
  for (const auto& name : spec_.keys) scene_->removeHandler(name);
}

std::vector<std::string> Keypad::solutionPresses() const {
  if (!scene_ || detached_ || spec_.solution.empty() || passWords == spec_.solution) return {};
  auto keyOf = [this](int num) -> const std::string* {
    for (const auto& name : spec_.keys)
      if (scene_->piece(name).num == num) return &name;
    return nullptr;
  };
  std::vector<std::string> presses;
  size_t entered = passWords.size();
  // On track means the entry is a proper prefix of the solution: with {3, 1, 2} and 3 entered,
  // only the keys for 1 and 2 are returned.
  bool onTrack = entered < spec_.solution.size() &&
                 std::equal(passWords.begin(), passWords.end(), spec_.solution.begin());
  if (!onTrack) {
    // A wrong start is finished with any keys still up, and judged wrong.
    entered = 0;
    // With {3, 1, 2}, hiding keys numbered in order and 2 entered, keys 1 and 3 fill the attempt,
    // which fails and resets; then 3, 1, 2 follow in full.
    for (const auto& name : spec_.keys) {
      if (presses.size() + passWords.size() == spec_.solution.size()) break;
      const Clip& key = scene_->piece(name);
      bool up = spec_.look == KeyLook::Hide  ? key.visible()
                : spec_.look == KeyLook::Lit ? key.takesPresses()
                                             : true;
      if (up) presses.push_back(name);
    }
    // Each key is used at most once as filler, so too few keys still up means no answer.
    if (presses.size() + passWords.size() != spec_.solution.size()) return {};
  }
  for (size_t i = entered; i < spec_.solution.size(); ++i) {
    const std::string* key = keyOf(spec_.solution[i]);
    if (!key) return {};
    presses.push_back(*key);
  }
  return presses;
}

std::vector<std::string> Keypad::pressPieces() const {
  return spec_.keys;
}

}  // namespace lockout
