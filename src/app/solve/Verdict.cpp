/*
 * Turns the results of a level's search into a list of fault messages, where an empty list means a
 * pass. The known facts are read from a folder of lists, then compared with a report in both
 * directions, so a new finding and an outdated entry are both faults. The full search and the fair
 * search are judged separately, each starting from the faults its report already carries and
 * returning early when the search was cut short. Nothing is kept between calls.
 */
#include "app/solve/Verdict.h"

#include <algorithm>
#include <set>

namespace lockout {

namespace {

// Joins with a comma and a space, so {2, 5} gives "2, 5". An empty list gives an empty string,
// which is why the callers test for that first.
std::string listed(const std::vector<int>& steps) {
  std::string s;
  for (int x : steps) s += (s.empty() ? "" : ", ") + std::to_string(x);
  return s;
}

// What the search found against what a list knows: each finding must be
// listed with its reason, and each listed entry must still be found.
template <class Found, class KeyOf, class Told>
void checkListed(const std::vector<Found>& found, const std::map<std::string, std::string>& known,
                 KeyOf keyOf, Told told, const std::string& what, std::vector<std::string>& faults,
                 const std::string& where = "") {
  // Holds the keys of all findings, even unlisted or unexplained ones, so that the second loop
  // reports just the entries that nothing matched.
  std::set<std::string> keys;
  for (const auto& f : found) {
    std::string key = keyOf(f);
    keys.insert(key);
    auto k = known.find(key);
    if (k == known.end())
      faults.push_back(told(f));
    else if (k->second.empty())
      faults.push_back("a " + what + " without its explanation: " + key);
  }
  for (const auto& [key, why] : known)
    if (!keys.count(key))
      faults.push_back("a listed " + what + " no longer occurs: " + key + where);
}

}  // namespace

// Only the path of the dead-end list is kept, because verdict names it when one of its entries is
// gone.
KnownFacts readKnownFacts(const std::string& dir, int level) {
  KnownFacts known;
  known.file = dir + "/level" + std::to_string(level) + ".deadends";
  known.deadEnds = readKnownDeadEnds(known.file);
  known.stuckHints = readKnownDeadEnds(dir + "/level" + std::to_string(level) + ".stuck");
  known.shortcuts = readKnownDeadEnds(dir + "/level" + std::to_string(level) + ".shortcuts");
  return known;
}

std::vector<std::string> verdict(const SolveReport& r, const KnownFacts& known) {
  std::vector<std::string> faults = r.faults;
  if (!r.escapable) faults.push_back("the win cannot be reached");
  // A search cut short proves nothing of the states it did not reach: no
  // dead end, no stuck hint, no step that is never reported.
  if (!r.complete) {
    faults.push_back("level " + std::to_string(r.level) + ": the search stopped at its cap of " +
                     std::to_string(r.cap) + " states, so the room is not judged");
    return faults;
  }
  // set_difference needs both ranges in ascending order. With steps never reached {3, 7} and
  // marked {3, 9}, unmarked becomes {7} and reported becomes {9}.
  std::vector<int> unmarked, reported;
  std::set_difference(r.stepsNeverReached.begin(), r.stepsNeverReached.end(),
                      r.stepsMarkedNever.begin(), r.stepsMarkedNever.end(),
                      std::back_inserter(unmarked));
  std::set_difference(r.stepsMarkedNever.begin(), r.stepsMarkedNever.end(),
                      r.stepsNeverReached.begin(), r.stepsNeverReached.end(),
                      std::back_inserter(reported));
  if (!unmarked.empty())
    faults.push_back("answer steps never reported but not marked \"never\" in the texts: " +
                     listed(unmarked));
  if (!reported.empty())
    faults.push_back("answer steps marked \"never\" in the texts but reported in play: " +
                     listed(reported));
  checkListed(
      r.deadEnds, known.deadEnds, [](const DeadEnd& d) { return d.key; },
      [](const DeadEnd& d) { return "a new dead end: " + d.key; }, "dead end", faults,
      " (in " + known.file + ")");
  // The key built here must match the list's text exactly, such as "step 4"; the count of states
  // is left out of it, so a changed count does not make an entry stale.
  checkListed(
      r.stuckHints, known.stuckHints,
      [](const StuckHint& s) { return "step " + std::to_string(s.step); },
      [](const StuckHint& s) {
        return "a stuck hint: the tip gives step " + std::to_string(s.step) + " in " +
               std::to_string(s.states) + " states that can no longer report it";
      },
      "stuck hint", faults);
  return faults;
}

// Returns the steps in ascending order, counted from 0. With 4 steps, step 2 marked never and a
// win reporting 0 and 3, the result is {1}. Without a win there is nothing to skip, so the result
// is empty.
std::vector<int> shortcutsOf(const SolveReport& fair) {
  std::vector<int> skipped;
  if (!fair.escapable) return skipped;
  for (int step = 0; step < fair.steps; ++step)
    if (std::find(fair.stepsMarkedNever.begin(), fair.stepsMarkedNever.end(), step) ==
            fair.stepsMarkedNever.end() &&
        std::find(fair.winSteps.begin(), fair.winSteps.end(), step) == fair.winSteps.end())
      skipped.push_back(step);
  return skipped;
}

std::vector<std::string> fairVerdict(const SolveReport& fair, const KnownFacts& known) {
  std::vector<std::string> faults = fair.faults;
  if (!fair.complete) {
    faults.push_back("level " + std::to_string(fair.level) +
                     ": the fair search stopped at its cap of " + std::to_string(fair.cap) +
                     " states before a fair win");
    return faults;
  }
  // Tested after the cap, since a search cut short cannot show that no fair win exists.
  if (!fair.escapable) {
    faults.push_back("no fair win: every win sets a puzzle right before its clue was seen");
    return faults;
  }
  std::vector<int> skipped = shortcutsOf(fair);
  checkListed(
      skipped, known.shortcuts, [](int step) { return "step " + std::to_string(step); },
      [](int step) {
        return "a shortcut: the shortest fair win skips answer step " + std::to_string(step);
      },
      "shortcut", faults);
  const auto& side = fair.stepsMarkedSide;
  // A skipped step has to be both listed and marked, so a new one can give two faults. With
  // skipped {1, 4} and side {4, 5}, this loop reports 1 and the next reports 5.
  for (int step : skipped)
    if (std::find(side.begin(), side.end(), step) == side.end())
      faults.push_back("answer step " + std::to_string(step) +
                       " is skipped by the shortest fair win but not marked \"side\" in the texts");
  for (int step : side)
    if (std::find(skipped.begin(), skipped.end(), step) == skipped.end())
      faults.push_back("answer step " + std::to_string(step) +
                       " is marked \"side\" in the texts but the shortest fair win takes it");
  return faults;
}

}  // namespace lockout
