#include "frame/Keypad.h"

#include <stdexcept>

#include "frame/Scene.h"

namespace lockout {

void Keypad::setup(Scene& scene, KeypadSpec def) {
  if (!def.nums.empty() && def.nums.size() != def.keys.size())
    throw std::logic_error(scene.name() + ": a keypad needs one number per key");
  scene_ = &scene;
  spec_ = std::move(def);
  passWords.clear();
  for (size_t i = 0; i < spec_.keys.size(); ++i) {
    Clip& key = scene.piece(spec_.keys[i]);
    key.num = spec_.nums.empty() ? static_cast<int>(i) + 1 : spec_.nums[i];
    if (spec_.look == KeyLook::Indicator) scene.piece("it" + std::to_string(key.num));
    if (spec_.look == KeyLook::BrightDark) scene.piece("dark" + std::to_string(key.num));
    scene.onPress(spec_.keys[i], std::function<void(Clip&)>([this](Clip& k) { press(k); }));
  }
}

void Keypad::press(Clip& key) {
  passWords.push_back(key.num);
  switch (spec_.look) {
    case KeyLook::Hide: key.setVisible(false); break;
    case KeyLook::Indicator: scene_->show("it" + std::to_string(key.num)); break;
    case KeyLook::BrightDark:
      scene_->hide("bright" + std::to_string(key.num));
      scene_->show("dark" + std::to_string(key.num));
      break;
  }
  scene_->lvl->playSound("click_num");
  if (passWords.size() < spec_.solution.size()) return;
  if (passWords == spec_.solution) {
    if (spec_.onSolved) spec_.onSolved();
    return;
  }
  restore();
}

void Keypad::restore() {
  passWords.clear();
  for (const auto& name : spec_.keys) {
    Clip& key = scene_->piece(name);
    switch (spec_.look) {
      case KeyLook::Hide: key.setVisible(true); break;
      case KeyLook::Indicator: scene_->hide("it" + std::to_string(key.num)); break;
      case KeyLook::BrightDark:
        scene_->show("bright" + std::to_string(key.num));
        scene_->hide("dark" + std::to_string(key.num));
        break;
    }
  }
}

void Keypad::detach() {
  for (const auto& name : spec_.keys) scene_->removeHandler(name);
}

}  // namespace lockout
