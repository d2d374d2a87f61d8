// What a puzzle mechanic of src/frame/ tells the tools that explore a room:
// the presses that take it from where it stands to its solution. Each
// mechanic lists itself with its scene when it is set up, so a tool can ask
// a scene for its mechanics instead of trying every combination of a dial.
#pragma once

#include <string>
#include <vector>

namespace lockout {

class Mechanic {
 public:
  virtual ~Mechanic() = default;
  // The pieces of its scene to press, in order, to reach the solution from
  // the state it is in now; empty when it is solved, finished or detached.
  virtual std::vector<std::string> solutionPresses() const = 0;
  // The pieces whose presses it takes.
  virtual std::vector<std::string> pressPieces() const = 0;
  // What it keeps outside the pieces (entered numbers, the stage reached),
  // so that two rooms whose pieces look alike are still told apart.
  virtual std::string stateKey() const { return {}; }
};

}  // namespace lockout
