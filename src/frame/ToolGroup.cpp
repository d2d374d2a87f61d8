/*
 * Uses the visibility of the pieces as its only record of progress, so showing a hidden piece
 * again reopens the group.
 */
#include "frame/ToolGroup.h"

#include "frame/Scene.h"

namespace lockout {

void ToolGroup::setup(Scene& scene, ToolSpec def) {
  scene_ = &scene;
  spec_ = std::move(def);
  for (const auto& name : spec_.pieces)
    scene.onPress(name, std::function<void(Clip&)>([this](Clip& p) { press(p); }));
}

bool ToolGroup::done() const {
  for (const auto& name : spec_.pieces)
    if (scene_->piece(name).visible()) return false;
  return true;
}

void ToolGroup::press(Clip& piece) {
  if (!scene_->holding(spec_.tool)) return;
  piece.setVisible(false);
  scene_->lvl->playSound(spec_.sound);
  if (!done()) return;
  // The tool goes before the callback runs, so the callback finds it already used up.
  if (spec_.consumedWithLast) scene_->consume();
  if (spec_.onDone) spec_.onDone();
}

}  // namespace lockout
