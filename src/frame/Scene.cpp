#include "frame/Scene.h"

#include <algorithm>

#include "display/ArtError.h"
#include "frame/Game.h"

namespace lockout {

Clip& Scene::piece(std::string_view name) {
  // Noted before the lookup, so a missing piece is listed as used too. The entry starts at frame 1
  // and an existing higher frame is kept.
  if (used_.find(name) == used_.end()) used_.emplace(std::string(name), 1);
  if (Clip* c = findPiece(name)) return *c;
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

// Uses child(), not piece(), so an absent name is ignored without throwing or being recorded.
void Scene::takeOut(std::string_view name) {
  Clip* c = child(name);
  if (!c) return;
  takenOut_.insert(std::string(name));
  // The index holds bare pointers, and its rebuild test sees only the number of children. Without
  // this, a removal followed by an addition would leave the number unchanged and the stale pointer
  // in use.
  pieceIndex_.clear();
  c->removeFromParent();
}

// Rooms name their pieces constantly: the scene's children are indexed by
// name once (again whenever their number changes), the first of a name
// winning as a search would have it.
Clip* Scene::findPiece(std::string_view name) {
  if (pieceIndex_.empty() || indexedChildren_ != children().size()) {
    pieceIndex_.clear();
    for (const auto& c : children()) pieceIndex_.emplace_back(c->name(), c.get());
    // A stable sort keeps children of one name in their original order, so lower_bound lands on
    // the first.
    std::stable_sort(pieceIndex_.begin(), pieceIndex_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    indexedChildren_ = children().size();
  }
  auto it = std::lower_bound(pieceIndex_.begin(), pieceIndex_.end(), name,
                             [](const auto& entry, std::string_view n) { return entry.first < n; });
  return it != pieceIndex_.end() && it->first == name ? it->second : nullptr;
}

void Scene::onPress(std::string_view name, std::function<void()> fn) {
  piece(name).onPress([fn = std::move(fn)](Clip&) { fn(); });
}

void Scene::onPress(std::string_view name, std::function<void(Clip&)> fn) {
  piece(name).onPress(std::move(fn));
}

void Scene::leadsOut(std::string_view opening, int at, std::string_view exit) {
  waysOut_.insert_or_assign(std::string(opening), WayOut{at, std::string(exit)});
  // The handler owns a copy of the exit name, because the caller's view may be gone by the time of
  // the press.
  onPress(opening, [this, at, exit = std::string(exit)] { lvl->leaveThrough(at, exit); });
}

void Scene::hint(Kept<bool>& guard, int number, bool clearsItself, int language) {
  if (!guard) return;
  // The callback keeps a reference to the guard, which must therefore outlive the bubble.
  lvl->showBubble(number, lvl->texts().bubble(number, language), [this, &guard, clearsItself] {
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
  // Only ever raised: asking for 3 frames and then 2 leaves 3.
  if (!fresh && it->second < frames) it->second = frames;
}

void Scene::showsState(std::string_view name) {
  noPresses(name);
  stateShown_.emplace(name);
}

void Scene::addMechanic(Mechanic& m) {
  // Compared by address and not owned, so the mechanic must live as long as the list is used.
  if (std::find(mechanics_.begin(), mechanics_.end(), &m) == mechanics_.end())
    mechanics_.push_back(&m);
}

}  // namespace lockout
