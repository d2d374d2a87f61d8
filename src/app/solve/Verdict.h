// What a level's search must show to pass, judged against what the tests
// know of the room (tests/solve/levelN.*): every fault of the room, and
// every entry of those lists that no longer holds, so that they stay true.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/solve/Solver.h"

namespace lockout {

struct KnownFacts {
  std::string file;                             // the dead-end list, named in faults
  std::map<std::string, std::string> deadEnds;  // "SCENE: ACTION" -> why
  // Stuck hints waiting for their mend, "step N" -> why (levelN.stuck).
  std::map<std::string, std::string> stuckHints;
  // Answer steps the shortest fair win may skip, "step N" -> why (levelN.shortcuts).
  std::map<std::string, std::string> shortcuts;
};

// Reads DIR/levelN.deadends and DIR/levelN.stuck, in the same form; a
// missing file knows nothing.
KnownFacts readKnownFacts(const std::string& dir, int level);

// Every reason the level fails; empty when it passes. Not judged here: the
// win's replay, which needs a game.
std::vector<std::string> verdict(const SolveReport& report, const KnownFacts& known);

// The answer steps of the main chain (every step the texts do not mark
// "never") that a fair search's win does not report.
std::vector<int> shortcutsOf(const SolveReport& fair);
// The fair search's faults: no fair win, a search cut short, a shortcut not
// listed with its reason, a listed one the win no longer takes, and a
// shortcut that the texts do not mark "side" or a step marked so that the
// win takes (the hints offer side steps last: the two lists are one).
std::vector<std::string> fairVerdict(const SolveReport& fair, const KnownFacts& known);

}  // namespace lockout
