// What a puzzle mechanic of src/frame/ tells the tools that explore a room:
// the presses that take it from where it stands to its solution. Each
// mechanic lists itself with its scene when it is set up, so a tool can ask
// a scene for its mechanics instead of trying every combination of a dial.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "frame/Kept.h"

namespace lockout {

// One press towards a solution, with the item that must be selected for it
// (0: nothing selected).
struct SolutionStep {
  std::string piece;
  int item = 0;
  bool operator==(const SolutionStep&) const = default;
};

// A piece whose sight tells a puzzle's solution: a piece of any scene of
// the level (its index, from 0); no piece names the whole view, for a
// picture drawn without pieces. A piece that carries the answer only on
// one of its frames (a toy that raises its sign once wound) names that
// frame; 0 takes any frame.
struct Clue {
  static constexpr int kLastFrame = -1;
  int scene = 0;
  std::string piece;
  int frame = 0;
  bool operator==(const Clue&) const = default;
};

class Mechanic : public StateOwner {
 public:
  virtual ~Mechanic() = default;
  // What tells the solution, named in the scene's set-up beside the
  // mechanic: ways of knowing it, each a set of pieces that only together
  // carry the whole answer (most sets hold one piece). A player who has
  // seen no whole set is guessing.
  const std::vector<std::vector<Clue>>& clueSets() const { return clueSets_; }
  void addClueSet(std::vector<Clue> set) { clueSets_.push_back(std::move(set)); }

  // The pieces of its scene to press, in order, to reach the solution from
  // the state it is in now; empty when it is solved, finished or detached.
  virtual std::vector<std::string> solutionPresses() const = 0;
  // The same presses with the item each needs selected. Mechanics that are
  // pressed with empty hands need not say more.
  virtual std::vector<SolutionStep> solutionSteps() const {
    std::vector<SolutionStep> steps;
    for (auto& piece : solutionPresses()) steps.push_back({piece, 0});
    return steps;
  }
  // True while it waits for its solution (and takes presses for it).
  virtual bool pending() const { return !solutionPresses().empty(); }
  // The pieces whose presses it takes.
  virtual std::vector<std::string> pressPieces() const = 0;
  // The pieces whose look the player sets through it: those pressed, and
  // the slots or dials they step where a hotspot takes the press.
  virtual std::vector<std::string> piecesSet() const { return pressPieces(); }
  // What it keeps outside the pieces (entered numbers, the stage reached)
  // is declared `Kept`, so that two rooms whose pieces look alike are still
  // told apart.
  // Items that only it takes: while it is unsolved, moving them between the
  // inventory and the mechanic changes nothing elsewhere in the room.
  virtual std::set<int> ownItems() const { return {}; }

 private:
  std::vector<std::vector<Clue>> clueSets_;
};

}  // namespace lockout
