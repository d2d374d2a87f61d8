/*
 * Ties several item slots into one puzzle with a single solved moment. setup builds an ItemSlot
 * per spec and points its onChange at changed, which tests the whole group after each change and
 * locks it once. The solution queries read the slots' present contents and the inventory to plan
 * the remaining presses, without changing either.
 */
#include "frame/SlotGroup.h"

#include <algorithm>
#include <stdexcept>

#include "frame/Level.h"
#include "frame/Scene.h"

namespace lockout {

void SlotGroup::setup(Scene& scene, SlotGroupSpec def) {
  // solved and solutionSteps index both lists with the same i, so the lengths must agree.
  if (def.slots.size() != def.solution.size())
    throw std::logic_error(scene.name() + ": a slot group needs one wanted item for each slot");
  scene_ = &scene;
  spec_ = std::move(def);
  slots_.clear();
  done_ = false;
  for (auto slot : spec_.slots) {
    slot.onChange = [this] { changed(); };
    slots_.push_back(std::make_unique<ItemSlot>());
    slots_.back()->setup(scene, std::move(slot));
  }
  scene.addMechanic(*this);
}

bool SlotGroup::solved() const {
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i]->holds() != spec_.solution[i]) return false;
  return true;
}

void SlotGroup::changed() {
  if (spec_.onChange) spec_.onChange();
  if (done_ || !solved()) return;
  // Set before the slots detach and onSolved runs, so a further change cannot solve the group
  // twice.
  done_ = true;
  for (auto& slot : slots_) slot->detach();
  if (spec_.onSolved) spec_.onSolved();
}

std::vector<SolutionStep> SlotGroup::solutionSteps() const {
  if (!scene_ || done_) return {};
  std::vector<int> atHand = scene_->lvl->inventory();
  std::vector<SolutionStep> steps;
  for (size_t i = 0; i < slots_.size(); ++i) {
    int held = slots_[i]->holds();
    if (held && held != spec_.solution[i]) {
      steps.push_back({slots_[i]->pressPiece(), 0});
      atHand.push_back(held);
    }
  }
  // Items taken back above now count as at hand. If the slots want 5 and 7, the first holds 7 and
  // the inventory has 5, the plan is: empty the first, put 5 there, put 7 in the second.
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i]->holds() == spec_.solution[i]) continue;
    auto it = std::find(atHand.begin(), atHand.end(), spec_.solution[i]);
    if (it == atHand.end()) return {};
    // Each copy is used once, so two slots wanting the same item need two of it.
    atHand.erase(it);
    steps.push_back({slots_[i]->pressPiece(), spec_.solution[i]});
  }
  return steps;
}

std::vector<std::string> SlotGroup::solutionPresses() const {
  std::vector<std::string> presses;
  for (auto& step : solutionSteps()) presses.push_back(step.piece);
  return presses;
}

std::vector<std::string> SlotGroup::pressPieces() const {
  std::vector<std::string> pieces;
  for (auto& slot : slots_) pieces.push_back(slot->pressPiece());
  return pieces;
}

std::vector<std::string> SlotGroup::piecesSet() const {
  std::vector<std::string> pieces = pressPieces();
  for (auto& slot : slots_) pieces.push_back(slot->piece());
  return pieces;
}

std::set<int> SlotGroup::ownItems() const {
  return {spec_.solution.begin(), spec_.solution.end()};
}

}  // namespace lockout
