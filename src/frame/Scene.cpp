#include "frame/Scene.h"

#include <algorithm>

#include "display/ArtError.h"
#include "frame/Game.h"

namespace lockout {

Clip& Scene::piece(std::string_view name) {
  // Rooms name their pieces constantly, so each name is looked up once and
  // remembered while the piece stays in the scene.
  auto known = pieces_.find(name);
  if (known != pieces_.end()) {
    ClipPtr c = known->second.lock();
    if (c && c->parent() == this && c->name() == name) return *c;
  }
  if (used_.find(name) == used_.end()) used_.emplace(std::string(name), 1);
  for (const auto& c : children())
    if (c->name() == name) {
      pieces_[std::string(name)] = c;
      return *c;
    }
  std::string why = takenOut_.count(name) ? "was taken out of the scene" : "is not in the art";
  missing_.insert(std::string(name));
  if (lenient_) {
    auto& standIn = standIns_[std::string(name)];
    if (!standIn) standIn = std::make_shared<Clip>(std::string(name));
    return *standIn;
  }
  throw ArtError(this->name() + ": the piece \"" + std::string(name) + "\" " + why);
}

void Scene::show(std::initializer_list<std::string_view> names) {
  for (auto n : names) show(n);
}

void Scene::hide(std::initializer_list<std::string_view> names) {
  for (auto n : names) hide(n);
}

void Scene::gotoFrame(std::string_view name, int frame) {
  Clip& c = piece(name);
  needFrames(name, frame);
  c.gotoFrame(frame);
}

void Scene::takeOut(std::string_view name) {
  Clip* c = child(name);
  if (!c) return;
  takenOut_.insert(std::string(name));
  c->removeFromParent();
}

void Scene::onPress(std::string_view name, std::function<void()> fn) {
  piece(name).onPress([fn = std::move(fn)](Clip&) { fn(); });
}

void Scene::onPress(std::string_view name, std::function<void(Clip&)> fn) {
  piece(name).onPress(std::move(fn));
}

void Scene::hint(bool& guard, int number, bool clearsItself, int language) {
  if (!guard) return;
  lvl->showTutorial(true, lvl->texts().bubble(number, language), [this, &guard, clearsItself] {
    lvl->ui.tutorial_mc.setVisible(false);
    if (clearsItself) guard = false;
  });
}

void Scene::cover(std::string_view over, std::string_view under) {
  piece(over);
  piece(under);
  covers_.emplace_back(over, under);
}

void Scene::needFrames(std::string_view name, int frames) {
  auto [it, fresh] = used_.try_emplace(std::string(name), frames);
  if (!fresh && it->second < frames) it->second = frames;
}

void Scene::addMechanic(Mechanic& m) {
  if (std::find(mechanics_.begin(), mechanics_.end(), &m) == mechanics_.end())
    mechanics_.push_back(&m);
}

}  // namespace lockout
