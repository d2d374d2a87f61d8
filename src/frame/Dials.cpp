#include "frame/Dials.h"

#include <stdexcept>

#include "frame/Scene.h"

namespace lockout {

bool FrameRule::holds(const Clip& dial) const {
  switch (kind) {
    case Kind::Exact: return dial.frame() == frame;
    case Kind::Last: return dial.frame() == dial.frameCount();
    case Kind::AnyBut: return dial.frame() != frame;
  }
  return false;
}

void stepDial(Clip& dial) { dial.gotoFrame(dial.frame() >= dial.frameCount() ? 1 : dial.frame() + 1); }

void swingDial(Clip& dial, int top) {
  dial.gotoFrame(dial.frame() + dial.plusNum);
  if (dial.frame() <= 1) dial.plusNum = 1;
  else if (dial.frame() >= top) dial.plusNum = -1;
}

void DialGroup::setup(Scene& scene, DialSpec def) {
  if (def.dials.size() != def.solution.size())
    throw std::logic_error(scene.name() + ": a dial group needs one rule per dial");
  scene_ = &scene;
  spec_ = std::move(def);
  for (size_t i = 0; i < spec_.dials.size(); ++i) {
    const std::string& name = spec_.dials[i];
    Clip& dial = scene.piece(name);
    if (dial.num == 0) dial.num = static_cast<int>(i) + 1;
    scene.needFrames(name, std::max(spec_.solution[i].framesNeeded(), spec_.swingTop));
    std::string target = name;
    if (spec_.throughZones) target = "clickZone" + std::string(1, name.back());
    scene.onPress(target, std::function<void()>([this, name] { press(scene_->piece(name)); }));
    if (spec_.lamps) scene.piece("LED" + std::string(1, name.back()));
  }
}

void DialGroup::step(Clip& dial) {
  if (spec_.swingTop > 0) swingDial(dial, spec_.swingTop);
  else stepDial(dial);
}

void DialGroup::press(Clip& dial) {
  scene_->lvl->playSound(spec_.sound);
  step(dial);
  if (spec_.mirror) {
    Scene& hub = scene_->lvl->returnScene(spec_.mirror->scene);
    hub.gotoFrame("it" + std::to_string(dial.num + spec_.mirror->offset), dial.frame());
  }
  if (spec_.lamps) {
    char k = dial.name().back();
    scene_->piece(std::string("LED") + k).setVisible(dial.frame() == k - '0');
  }
  if (solved() && spec_.onSolved) spec_.onSolved();
}

bool DialGroup::solved() const {
  for (size_t i = 0; i < spec_.dials.size(); ++i)
    if (!spec_.solution[i].holds(scene_->piece(spec_.dials[i]))) return false;
  return true;
}

void DialGroup::detach() {
  for (const auto& name : spec_.dials)
    scene_->removeHandler(spec_.throughZones ? "clickZone" + std::string(1, name.back()) : name);
}

void DialGroup::hideAll() {
  for (const auto& name : spec_.dials) scene_->hide(name);
}

}  // namespace lockout
