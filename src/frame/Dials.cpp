/*
 * Runs a group of dials from press to solution. setup comes first, since it stores the scene and
 * gives each dial or its zone a handler that calls press; press steps the dial, updates what
 * follows it and tests the group. The dials' positions live in their clips, not in the group.
 * solutionPresses repeats the stepping on plain numbers, so a change to stepDial or swingDial must
 * be made there too.
 */
#include "frame/Dials.h"

#include <algorithm>
#include <stdexcept>

#include "frame/Scene.h"

namespace lockout {

bool FrameRule::holds(const Clip& dial) const {
  return holdsAt(dial.frame(), dial.frameCount());
}

bool FrameRule::holdsAt(int at, int frameCount) const {
  switch (kind) {
    case Kind::Exact:
      return at == frame;
    case Kind::Last:
      return at == frameCount;
    case Kind::AnyBut:
      return at != frame;
  }
  return false;
}

void stepDial(Clip& dial) {
  dial.gotoFrame(dial.frame() >= dial.frameCount() ? 1 : dial.frame() + 1);
}

// The direction turns after the move, so plusNum already holds the next step: with top 3, a dial
// at 1 with plusNum 1 goes 2, 3, 2, 1.
void swingDial(Clip& dial, int top) {
  dial.gotoFrame(dial.frame() + dial.plusNum);
  if (dial.frame() <= 1)
    dial.plusNum = 1;
  else if (dial.frame() >= top)
    dial.plusNum = -1;
}

void DialGroup::setup(Scene& scene, DialSpec def) {
  if (def.dials.size() != def.solution.size())
    throw std::logic_error(scene.name() + ": a dial group needs one rule per dial");
  scene_ = &scene;
  spec_ = std::move(def);
  detached_ = false;
  scene.addMechanic(*this);
  for (size_t i = 0; i < spec_.dials.size(); ++i) {
    const std::string& name = spec_.dials[i];
    Clip& dial = scene.piece(name);
    if (dial.num == 0) dial.num = static_cast<int>(i) + 1;
    scene.needFrames(name, std::max(spec_.solution[i].framesNeeded(), spec_.swingTop));
    // The handler holds `this` and the dial's name, so the group must outlive it; the clip is
    // looked up again at each press.
    scene.onPress(target(name),
                  std::function<void()>([this, name] { press(scene_->piece(name)); }));
    if (spec_.lamps) scene.piece("LED" + std::string(1, name.back()));
  }
}

void DialGroup::step(Clip& dial) {
  if (spec_.swingTop > 0)
    swingDial(dial, spec_.swingTop);
  else
    stepDial(dial);
}

// The order matters: mirror, afterStep and lamps all see the new frame, and onSolved comes last,
// once the pictures are up to date. It runs again on a later press that leaves the group solved,
// unless the handlers are gone.
void DialGroup::press(Clip& dial) {
  scene_->lvl->playSound(spec_.sound);
  step(dial);
  if (spec_.mirror) {
    Scene& hub = scene_->lvl->returnScene(spec_.mirror->scene);
    // A dial with num 2 and an offset of 3 sets "it5" in the hub.
    hub.gotoFrame("it" + std::to_string(dial.num + spec_.mirror->offset), dial.frame());
  }
  if (spec_.afterStep) spec_.afterStep(dial);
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

// Just the last character of the name picks the zone, so dials pressed through zones need
// different last characters.
std::string DialGroup::target(const std::string& dial) const {
  return spec_.throughZones ? "clickZone" + std::string(1, dial.back()) : dial;
}

void DialGroup::detach() {
  detached_ = true;
  for (const auto& name : spec_.dials) scene_->removeHandler(target(name));
}

// The detached flag is one for the whole group: attaching a single dial makes the group live,
// though the others may still lack handlers, and solved still tests them all.
void DialGroup::attach(std::string_view dial) {
  auto it = std::find(spec_.dials.begin(), spec_.dials.end(), dial);
  if (it == spec_.dials.end())
    throw std::logic_error(scene_->name() + ": \"" + std::string(dial) +
                           "\" is not a dial of the group");
  std::string name = *it;
  detached_ = false;
  scene_->removeHandler(target(name));
  scene_->onPress(target(name),
                  std::function<void()>([this, name] { press(scene_->piece(name)); }));
}

void DialGroup::hideAll() {
  for (const auto& name : spec_.dials) scene_->hide(name);
}

// Works on copies of frame and direction, so no clip moves. A plain dial of 5 frames at 4 with
// rule 2 goes 5, 1, 2: three presses. One dial out of reach empties the whole list, including
// presses found for earlier dials.
std::vector<std::string> DialGroup::solutionPresses() const {
  if (!scene_ || detached_ || solved()) return {};
  std::vector<std::string> presses;
  for (size_t i = 0; i < spec_.dials.size(); ++i) {
    const Clip& dial = scene_->piece(spec_.dials[i]);
    const FrameRule& rule = spec_.solution[i];
    int count = dial.frameCount(), at = dial.frame(), plus = dial.plusNum;
    auto holds = [&] { return rule.holdsAt(at, count); };
    std::string zone = target(spec_.dials[i]);
    // A dial still out of reach (not yet put in place): nothing to press yet.
    if (!holds() && !scene_->pressable(zone)) return {};
    // Stepped as the presses step it: a swing dial goes back and forth, a plain one wraps.
    for (int steps = 0; !holds(); ++steps) {
      // A full swing up and back takes at most 2 * count - 2 steps, so past this bound the dial is
      // only repeating itself.
      if (steps > 2 * count + 2) return {};  // no press reaches the rule
      if (spec_.swingTop > 0) {
        at = std::clamp(at + plus, 1, count);
        if (at <= 1)
          plus = 1;
        else if (at >= spec_.swingTop)
          plus = -1;
      } else {
        at = at >= count ? 1 : at + 1;
      }
      presses.push_back(zone);
    }
  }
  return presses;
}

// Without zones the targets are the dials themselves, so each name is listed twice.
std::vector<std::string> DialGroup::piecesSet() const {
  std::vector<std::string> names = pressPieces();
  names.insert(names.end(), spec_.dials.begin(), spec_.dials.end());
  return names;
}

std::vector<std::string> DialGroup::pressPieces() const {
  std::vector<std::string> names;
  for (const auto& name : spec_.dials) names.push_back(target(name));
  return names;
}

}  // namespace lockout
