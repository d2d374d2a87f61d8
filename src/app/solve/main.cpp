// lockout-solve: explores levels through their real scenes and says, per
// level, whether the room can be escaped, a shortest win (as a lockout-play
// script), the answer steps no play reports and every dead end.
//
//   lockout-solve [--known DIR] [--script] [--fair] [--max-states N] [--busiest N] [--threads N]
//   [LEVEL...]
//
// --fair also searches as a player who knows only what he has seen (a
// puzzle is set right only once one of its clue pieces was on show,
// uncovered), and prints the shortest fair win as a script with the answer
// steps it reports; with --known, a win that skips an answer step fails
// unless DIR/levelN.shortcuts lists it with why.
// --threads N explores on N threads (the default: one for each core); the
// results are the same for any number.
// --busiest N lists the N actions that led to the most new states: where a
// room's search grows.
// With --known, DIR/levelN.deadends lists the dead ends that are known and
// explained; the run fails when a level cannot be escaped, its win does not
// replay, an action throws, the search stops at its cap, a dead end is new,
// unexplained or listed but gone, a step is never reported without the
// texts marking it "never" (or the other way round), or a tip gives a step
// that can no longer be reported.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/play/CommandLine.h"
#include "app/solve/Solver.h"
#include "app/solve/Verdict.h"
#include "frame/Game.h"
#include "frame/LevelRegistry.h"

namespace {

// More threads than this only wait on each other (and each holds a whole game).
constexpr long long kMostThreads = 256;

int usage(const std::string& why) {
  std::cerr
      << "lockout-solve: " << why << "\n"
      << "usage: lockout-solve [--known DIR] [--script] [--fair] [--max-states N] [--busiest N] "
         "[--threads N] [LEVEL...]\n";
  return 2;
}

std::string joined(const std::vector<int>& v) {
  if (v.empty()) return "none";
  std::string s;
  for (int x : v) {
    if (!s.empty()) s += ' ';
    s += std::to_string(x);
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lockout;
  std::string knownDir;
  bool script = false;
  bool fair = false;
  SolveOptions options;
  std::vector<int> levels;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // The value of an option that takes a number from `least` to `most`.
    auto count = [&](long long least, long long most) -> std::optional<long long> {
      if (++i >= argc) return std::nullopt;
      return wholeNumber(argv[i], least, most);
    };
    auto bounds = [](long long least, long long most) {
      return " needs a number from " + std::to_string(least) + " to " + std::to_string(most);
    };
    if (a == "--known") {
      if (++i >= argc) return usage("--known needs a folder");
      knownDir = argv[i];
      if (!std::filesystem::is_directory(knownDir))
        return usage("--known " + knownDir + " is not a folder");
    } else if (a == "--script") {
      script = true;
    } else if (a == "--fair") {
      fair = true;
    } else if (a == "--max-states") {
      auto n = count(1, std::numeric_limits<std::uint32_t>::max() - 1);
      if (!n) return usage(a + bounds(1, std::numeric_limits<std::uint32_t>::max() - 1));
      options.maxStates = static_cast<size_t>(*n);
    } else if (a == "--threads") {
      auto n = count(1, kMostThreads);
      if (!n) return usage(a + bounds(1, kMostThreads));
      options.threads = static_cast<unsigned>(*n);
    } else if (a == "--busiest") {
      auto n = count(0, 1'000'000);
      if (!n) return usage(a + bounds(0, 1'000'000));
      options.busiest = static_cast<size_t>(*n);
    } else if (a == "-h" || a == "--help") {
      usage("explores levels and reports wins and dead ends");
      return 0;
    } else if (!a.empty() && a.find_first_not_of("0123456789") == std::string::npos) {
      auto n = wholeNumber(a, 1, std::numeric_limits<int>::max());
      if (!n || !findLevel(static_cast<int>(*n))) return usage("level " + a + " is not built");
      levels.push_back(static_cast<int>(*n));
    } else {
      return usage("unknown argument " + a);
    }
  }
  if (levels.empty()) levels = registeredLevels();

  int failed = 0, passed = 0;
  try {
    Game game;
    for (int n : levels) {
      if (!findLevel(n)) return usage("level " + std::to_string(n) + " is not built");
      SolveReport r = solveLevel(game, n, options);
      std::cout << "level " << n << ": " << r.states << " states"
                << (r.complete ? "" : " (cut short at the state limit)") << ", "
                << (r.escapable
                        ? "escapable, shortest win " + std::to_string(r.win.size()) + " actions"
                        : std::string("NOT escapable"))
                << "\n";
      for (const auto& [count, what] : r.busiest)
        std::cout << "  busiest: " << count << " states from " << what << "\n";
      std::cout << "  answer steps never reported: " << joined(r.stepsNeverReached)
                << " (marked never in the texts: " << joined(r.stepsMarkedNever) << ")\n";
      std::cout << "  dead ends: " << r.deadEnds.size() << " ways in, " << r.deadStates
                << " dead states\n";
      KnownFacts known = knownDir.empty() ? KnownFacts{} : readKnownFacts(knownDir, n);
      for (const auto& d : r.deadEnds) {
        auto k = known.deadEnds.find(d.key);
        std::cout << "    " << d.key << "  (" << d.states << " states)";
        if (k != known.deadEnds.end()) std::cout << "  known: " << k->second;
        std::cout << "\n      way in:";
        for (const auto& a : d.path) std::cout << " " << a.label << ";";
        std::cout << "\n";
      }
      for (const auto& s : r.stuckHints) {
        std::cout << "  stuck hint: the tip gives step " << s.step << " in " << s.states
                  << " states that cannot report it; a way in:\n";
        for (const auto& a : s.path)
          for (const auto& l : a.lines) std::cout << "    " << l << "\n";
      }
      std::vector<std::string> faults;
      if (knownDir.empty()) {
        faults = r.faults;
        if (!r.escapable) faults.push_back("the win cannot be reached");
      } else {
        faults = verdict(r, known);
      }
      std::string why;
      if (r.escapable && !replayWins(game, winScript(r), why))
        faults.push_back("the win does not replay: " + why);
      if (script && r.escapable) std::cout << winScript(r);
      if (fair) {
        SolveOptions asAPlayer = options;
        asAPlayer.fair = true;
        SolveReport f = solveLevel(game, n, asAPlayer);
        std::cout << "  fair search: " << f.states << " states"
                  << (f.complete ? "" : " (cut short at the state limit)") << ", "
                  << (f.escapable ? "shortest fair win " + std::to_string(f.win.size()) +
                                        " actions, answer steps " + joined(f.winSteps)
                                  : std::string("NOT escapable fairly"))
                  << "\n";
        for (int step : shortcutsOf(f)) {
          auto k = known.shortcuts.find("step " + std::to_string(step));
          std::cout << "    skips step " << step
                    << (k != known.shortcuts.end() ? "  known: " + k->second : std::string())
                    << "\n";
        }
        if (f.escapable) {
          std::string script = winScript(f);
          std::cout << script;
          if (!replayWins(game, script, why))
            faults.push_back("the fair win does not replay: " + why);
        }
        if (!knownDir.empty())
          for (auto& fault : fairVerdict(f, known)) faults.push_back(std::move(fault));
      }
      for (const auto& f : faults) std::cout << "  FAULT " << f << "\n";
      (faults.empty() ? passed : failed)++;
    }
  } catch (const std::exception& e) {
    std::cerr << "lockout-solve: " << e.what() << "\n";
    return 1;
  }
  if (!knownDir.empty()) std::cout << passed << " passed, " << failed << " failed\n";
  return failed == 0 ? 0 : 1;
}
