/*
 * Keeps what a slot holds in its piece's frame alone: holds() looks that frame up in frameOfItem,
 * and press() uses the answer to choose between giving back and taking. setup comes first, as the
 * other calls go through scene_.
 */
#include "frame/ItemSlot.h"

#include "frame/Scene.h"

namespace lockout {

void ItemSlot::setup(Scene& scene, SlotSpec def) {
  scene_ = &scene;
  spec_ = std::move(def);
  for (const auto& [item, frame] : spec_.frameOfItem) scene.needFrames(spec_.piece, frame);
  scene.onPress(pressPiece(), std::function<void()>([this] { press(); }));
}

int ItemSlot::holds() const {
  int f = scene_->piece(spec_.piece).frame();
  for (const auto& [item, frame] : spec_.frameOfItem)
    if (frame == f) return item;
  return 0;
}

void ItemSlot::press() {
  Clip& slot = scene_->piece(spec_.piece);
  if (int item = holds()) {
    slot.gotoFrame(1);
    scene_->lvl->addItem(item);
  } else {
    int sel = scene_->selected();
    auto f = spec_.frameOfItem.find(sel);
    // With nothing selected, or an item the slot doesn't accept, the press ends here: no cue, no
    // onChange.
    if (f == spec_.frameOfItem.end()) return;
    auto cue = spec_.soundOfItem.find(sel);
    std::string sound = cue == spec_.soundOfItem.end() ? "click_object" : cue->second;
    if (spec_.soundFirst) scene_->lvl->playSound(sound);
    slot.gotoFrame(f->second);
    scene_->consume();
    if (!spec_.soundFirst) scene_->lvl->playSound(sound);
  }
  if (spec_.onChange) spec_.onChange();
}

void ItemSlot::detach() {
  scene_->removeHandler(pressPiece());
}

}  // namespace lockout
