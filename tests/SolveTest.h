// What the solver's tests share: a way to read a route the solver found.
#pragma once

#include <string>
#include <vector>

#include "app/solve/Solver.h"

namespace lockout::testing {

// The labels of a route's actions, in order: what a test compares a route by.
inline std::vector<std::string> labels(const std::vector<SolveAction>& actions) {
  std::vector<std::string> out;
  for (const auto& a : actions) out.push_back(a.label);
  return out;
}

}  // namespace lockout::testing
