// Item slots that together hold the answer: each wants one item, and the
// group is solved when every slot holds its own. Once solved the slots stop
// taking presses, so the answer stays where the player put it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "frame/ItemSlot.h"
#include "frame/Mechanic.h"

namespace lockout {

struct SlotGroupSpec {
  std::vector<SlotSpec> slots;     // their own onChange is not used
  std::vector<int> solution;       // the item each slot wants, in the order of `slots`
  std::function<void()> onChange;  // after any slot fills or empties, before the test
  std::function<void()> onSolved;
};

class SlotGroup : public Mechanic {
 public:
  void setup(Scene& scene, SlotGroupSpec def);
  bool solved() const;
  const ItemSlot& slot(size_t i) const { return *slots_.at(i); }

  // Take the wrong items back, then put each wanted item in; empty when the
  // wanted items are not all at hand.
  std::vector<std::string> solutionPresses() const override;
  std::vector<SolutionStep> solutionSteps() const override;
  std::vector<std::string> pressPieces() const override;
  std::vector<std::string> piecesSet() const override;
  bool pending() const override { return scene_ && !done_; }
  std::set<int> ownItems() const override;

 private:
  void changed();
  Scene* scene_ = nullptr;
  SlotGroupSpec spec_;
  std::vector<std::unique_ptr<ItemSlot>> slots_;
  Kept<bool> done_{*this, false};
};

}  // namespace lockout
