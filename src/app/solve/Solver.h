// The solver: explores a level through its real scenes, breadth first, over
// every action a player has (a press on each piece, with or without a held
// item; the back control; each combination of held items; finishing a
// bubble; setting a puzzle mechanic to its solution in one go). It proves the
// room escapable, finds a shortest win, the answer steps no play reports and
// every dead end: a state from which the win can no longer be reached.
//
// A state is restored by replaying its actions on a freshly opened level
// (the scenes keep fields of their own that no snapshot of the pieces holds,
// and opening a level is cheap). States are told apart by a canonical hash
// of everything the pieces and the level show.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace lockout {

class Game;
struct LevelDef;

// One thing the player does, as the lines of a lockout-play script.
struct SolveAction {
  std::string label;               // short, stable: names the dead ends in the tests
  std::vector<std::string> lines;  // the script lines that do it
};

struct DeadEnd {
  std::string key;                // "SCENE: ACTION", stable across runs
  std::vector<SolveAction> path;  // a shortest way in, its last action the one that kills
  size_t states = 0;              // dead states this action leads into (first way in counted)
};

// A state from which the room can still be won, but whose tip speaks of a
// step that can no longer be reported: the player is told to do what cannot
// be done, and never hears of the way on.
struct StuckHint {
  int step = 0;                   // the step the tip gives
  std::vector<SolveAction> path;  // a shortest way into such a state
  size_t states = 0;              // how many states are stuck on it
};

struct SolveReport {
  int level = 0;
  bool complete = true;  // false when the state limit cut the search short
  size_t cap = 0;        // that limit
  size_t states = 0;
  bool escapable = false;
  std::vector<std::string> opening;  // what the opening of the level needs (its timers)
  bool fair = false;                 // searched as SolveOptions::fair says
  std::vector<SolveAction> win;      // a shortest win
  std::vector<int> winSteps;         // the answer steps it reports
  int steps = 0;                     // the answer steps the texts have hints for
  std::vector<int> stepsNeverReached;
  std::vector<int> stepsMarkedNever;  // what the level's texts say cannot be reported
  std::vector<int> stepsMarkedSide;   // what they say the way out does not need
  std::vector<DeadEnd> deadEnds;      // sorted by key
  size_t deadStates = 0;
  std::vector<StuckHint> stuckHints;  // by step
  std::vector<std::string> faults;    // actions that threw, with their path
  // The actions that led to the most new states, with their counts: where
  // to look when a room's search grows too large.
  std::vector<std::pair<size_t, std::string>> busiest;
};

struct SolveOptions {
  // Search as a player who knows only what he has seen: a puzzle is set to
  // its solution only once one of its clue pieces has been on show,
  // uncovered. The search stops at the shortest fair win; it judges no dead
  // end, stuck hint or step never reported.
  bool fair = false;
  size_t maxStates = 1000000;
  size_t busiest = 0;    // how many of the busiest actions to report
  unsigned threads = 0;  // 0: one for each core
};

SolveReport solveLevel(Game& game, int number, const SolveOptions& options = {});
SolveReport solveLevel(Game& game, const LevelDef& def, const SolveOptions& options = {});

// The win as a lockout-play script, beginning with "level N".
std::string winScript(const SolveReport& report);
// Plays the script in a fresh level; true when it wins. `why` tells otherwise.
bool replayWins(Game& game, const std::string& script, std::string& why);

// The known dead ends of a level: key -> explanation. Lines read
//   SCENE: ACTION :: why this is a dead end
// blank lines and lines beginning with '#' are skipped.
std::map<std::string, std::string> readKnownDeadEnds(const std::string& file);

}  // namespace lockout
