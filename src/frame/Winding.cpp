/*
 * Counts the winding by the piece's own frame, with no counter beside it, so a changed frame
 * changes the progress too.
 */
#include "frame/Winding.h"

#include "frame/Scene.h"

namespace lockout {

void Winding::setup(Scene& scene, WindingSpec def) {
  scene_ = &scene;
  spec_ = std::move(def);
  // With a single frame the piece would stand on its last one from the start.
  scene.needFrames(spec_.piece, 2);
  scene.onPress(spec_.piece, std::function<void()>([this] { press(); }));
  scene.addMechanic(*this);
}

bool Winding::wound() const {
  const Clip& piece = scene_->piece(spec_.piece);
  return piece.frame() >= piece.frameCount();
}

std::vector<std::string> Winding::solutionPresses() const {
  if (!scene_ || wound() || !scene_->pressable(spec_.piece)) return {};
  const Clip& piece = scene_->piece(spec_.piece);
  // One press per frame left: on frame 2 of 5, the piece is named three times.
  return std::vector<std::string>(static_cast<size_t>(piece.frameCount() - piece.frame()),
                                  spec_.piece);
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
