#include "frame/Winding.h"

#include "frame/Scene.h"

namespace lockout {

void Winding::setup(Scene& scene, WindingSpec def) {
  scene_ = &scene;
  spec_ = std::move(def);
  scene.needFrames(spec_.piece, 2);
  scene.onPress(spec_.piece, std::function<void()>([this] { press(); }));
}

void Winding::press() {
  Clip& piece = scene_->piece(spec_.piece);
  if (piece.frame() >= piece.frameCount()) return;
  scene_->lvl->playSound(spec_.sound);
  piece.gotoFrame(piece.frame() + 1);
  if (piece.frame() == piece.frameCount()) {
    piece.setTakesPresses(false);
    if (spec_.onWound) spec_.onWound();
  }
}

}  // namespace lockout
