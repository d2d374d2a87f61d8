// lockout-random: plays every room (or one) at random from a seed and checks
// after every event what must hold in any room. A fault prints the seed,
// level and event count that play it again.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "app/play/CommandLine.h"
#include "app/random/RandomPlay.h"
#include "app/random/ShellPlay.h"
#include "frame/Game.h"
#include "frame/LevelRegistry.h"
#include "screens/Shell.h"

namespace {

// The 2 returned is the exit code for a bad command line, while a failed run gives 1; `--help`
// prints the same text but drops the 2.
int usage(const std::string& why) {
  std::cerr
      << "lockout-random: " << why << "\n"
      << "usage: lockout-random [--seed N] [--events N per level] [--level N] [--run N events]\n"
      << "       lockout-random --shell [--seed N] [--events N in all] [--level N] [--run N "
         "events]\n"
         "                      [--take-backs N: play a take-back on both ways once in N "
         "events] [--habits]\n";
  return 2;
}

int playShell(const lockout::RandomPlayOptions& options) {
  // Printed and flushed before the run starts, so the seed is known even if the run never comes
  // back.
  std::cout << "lockout-random: seed " << options.seed << ", " << options.events
            << " events through the shell, a new player every " << options.runLength << std::endl;
  auto start = std::chrono::steady_clock::now();
  lockout::ShellPlayResult r = lockout::playThroughShell(options);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  long won = 0;
  for (auto [level, n] : r.wins) won += n;
  std::cout << r.events << " events in " << r.runs << " runs, " << r.restarts
            << " restarts from the store, " << r.takeBacks << " take-backs (" << r.takeBacksPlayedOn
            << " played on both ways), " << r.bubbles << " bubbles, " << r.largeViews
            << " large views, " << r.notebooks << " notebooks read, " << r.otherLanguage
            << " rooms resumed in another language (" << r.otherLanguageBubble << " mid-bubble), "
            << won << " wins (";
  for (auto [level, n] : r.wins)
    std::cout << (level == r.wins.begin()->first ? "" : " ") << "level " << level << ": " << n;
  std::cout << "), " << static_cast<long>(seconds > 0 ? r.events / seconds : 0)
            << " events a second\n";
  if (r.failure) {
    std::cerr << "lockout-random: seed " << options.seed << ": " << *r.failure << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lockout;
  RandomPlayOptions options;
  options.walkthroughs = LOCKOUT_WALKTHROUGHS;
  // Kept apart from `runLength`, because a given number equal to the default could not be told
  // from none, and the shell mode has a default of its own.
  bool runGiven = false;
  // The low 32 bits of the clock, within what `--seed` accepts, so the printed seed can be given
  // again; a seed on the command line replaces this one.
  options.seed = static_cast<std::uint64_t>(
      std::chrono::system_clock::now().time_since_epoch().count() & 0xFFFFFFFF);
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "-h" || a == "--help") {
      usage("plays the rooms at random and checks them after every event");
      return 0;
    }
    // The two switches take no value and must be handled before the table lookup, which would call
    // them unknown.
    if (a == "--shell") {
      options.shell = true;
      continue;
    }
    if (a == "--habits") {
      options.habits = true;
      continue;
    }
    // Each option takes a whole number within its bounds.
    struct Bounds {
      long long least, most;
    };
    // The upper bounds follow the types the values are cast to below, so a number too large is
    // refused and not cut short. `--level` starts at 1, which leaves 0 to mean that none was
    // given.
    static const std::map<std::string, Bounds> kBounds = {
        {"--seed", {0, std::numeric_limits<long long>::max()}},
        {"--events", {0, std::numeric_limits<long>::max()}},
        {"--level", {1, Shell::kLastLevel}},
        {"--run", {1, std::numeric_limits<int>::max()}},
        {"--take-backs", {1, std::numeric_limits<long>::max()}},
    };
    auto bounds = kBounds.find(a);
    if (bounds == kBounds.end()) return usage("unknown option " + a);
    auto [least, most] = bounds->second;
    // The `++i` also keeps the loop from reading the value as an option. An option at the very end
    // gets the usage text, without a read past the arguments.
    auto v = i + 1 < argc ? wholeNumber(argv[++i], least, most) : std::nullopt;
    if (!v)
      return usage(a + " needs a number from " + std::to_string(least) + " to " +
                   std::to_string(most));
    // Only names in the table get here, so the last branch is `--run`; a new entry without its own
    // branch would set the run length.
    if (a == "--seed")
      options.seed = static_cast<std::uint64_t>(*v);
    else if (a == "--events")
      options.events = static_cast<long>(*v);
    else if (a == "--level")
      options.level = static_cast<int>(*v);
    else if (a == "--take-backs")
      options.takeBackEvery = static_cast<long>(*v);
    else
      options.runLength = static_cast<int>(*v), runGiven = true;
  }
  // A number within the bounds may still have no level registered, so that is checked before a
  // game is made.
  if (options.level && !findLevel(options.level))
    return usage("level " + std::to_string(options.level) + " is not built");
  if (options.shell) {
    // A player through the shell starts often, along the walkthroughs.
    if (!runGiven) options.runLength = 300;
    return playShell(options);
  }
  // Making the game is inside the try as well, so a standard exception there also ends with a
  // message and exit code 1.
  try {
    Game game;
    std::cout << "lockout-random: seed " << options.seed << ", " << options.events
              << " events per level" << std::endl;
    auto start = std::chrono::steady_clock::now();
    RandomPlayResult r = playAtRandom(game, options);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << r.events << " events in " << r.runs << " runs (" << r.wins << " won), "
              << static_cast<long>(seconds > 0 ? r.events / seconds : 0) << " events a second\n";
    if (r.failure) {
      std::cerr << "lockout-random: seed " << options.seed << ": " << *r.failure << "\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "lockout-random: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
