// Random play: every room played by a player who presses anywhere, on every
// piece, goes back, selects, combines and waits at random, and after every
// one of those checks what must hold in any room of the game. The moves come
// from a seed, so that a fault found once can be played again exactly.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/LevelDef.h"

namespace lockout {

class Clip;
class Game;

// The most copies of each item that a level can give; an item a level does
// not name here is one it never gives.
const std::map<int, std::map<int, int>>& itemLimits();
// Where a level gives an item more often in one attempt than it can be held
// at once: the most times it gives it (kComesBack: as often as the player
// takes it back from where it was put).
constexpr int kComesBack = 1'000'000;
const std::map<int, std::map<int, int>>& itemGifts();

// What random play knows of a level before it plays it, read from its
// files and the table above, never from watching it.
struct LevelFacts {
  int number = 0;
  std::set<int> sheetItems;   // the item ids drawn on its item sheet
  std::map<int, int> limits;  // item id -> most copies held at once
  std::map<int, int> gives;   // item id -> most times given in one attempt
  int steps = 0;              // answer steps 0..steps-1 (one hint each)
};
// Throws std::runtime_error when the level's files and the table disagree.
LevelFacts levelFacts(Game& game, int level);

class Level;
// What must hold in any room after any event: only items of its sheet are
// held, no more copies than it gives, a selection that is held, answer
// steps in range, one scene on show and a back target that exists. The
// first fault, or nothing.
std::optional<std::string> roomFault(Level& level, const LevelFacts& facts);

struct RandomPlayOptions {
  std::uint64_t seed = 1;
  long events = 100000;  // per level
  int level = 0;         // 0: every registered level
  int runLength = 4000;  // events before a room is opened afresh
  // Through the shell, as a player plays: its screens, its store (a file
  // store in a scratch folder) and restarts from it.
  bool shell = false;
  std::string walkthroughs;  // the folder of the levels' walkthroughs (levelN.play)
  // Through the shell: a take-back is played on both ways at most once in
  // so many events.
  long takeBackEvery = 40;
  // Through the shell: now and then the player also opens the held item's
  // large view, and leaves a room mid-bubble to switch the language before
  // coming back. Drawn from a stream of their own; off, a seed plays as it
  // always has.
  bool habits = false;
};

struct RandomPlayResult {
  long events = 0;
  long runs = 0;
  long wins = 0;
  std::optional<std::string> failure;  // names the level, seed and event to replay
};

// Plays the levels the options name on `game`; stops at the first fault.
RandomPlayResult playAtRandom(Game& game, const RandomPlayOptions& options);

// One level played at random from a seed, an event at a time.
class RandomPlayer {
 public:
  RandomPlayer(Game& game, int level, std::uint64_t seed);
  // A level of the caller's own, checked against the facts given.
  RandomPlayer(Game& game, LevelDef def, LevelFacts facts, std::uint64_t seed);
  ~RandomPlayer();
  RandomPlayer(const RandomPlayer&) = delete;
  RandomPlayer& operator=(const RandomPlayer&) = delete;

  // Plays on until `events` in all, opening the room afresh after
  // `runLength` events, or some events after a win (to show that a won room
  // takes no more); throws Fault at the first check that fails.
  void play(long events, int runLength);
  // One random event and the checks after it; throws Fault when one fails.
  void step();
  // Opens the level afresh (a new run).
  void restart();
  long events() const { return events_; }
  long runs() const { return runs_; }
  long wins() const { return wins_; }
  // Events since the run began.
  long inRun() const { return inRun_; }
  bool won() const;

  struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

 private:
  std::uint64_t next();
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  void act(int kind);
  void check();
  [[noreturn]] void fail(const std::string& why);

  void begin(std::uint64_t seed);
  Game& game_;
  LevelFacts facts_;
  std::optional<LevelDef> def_;
  std::uint64_t state_;
  int listener_ = 0;
  long events_ = 0, runs_ = 0, wins_ = 0, inRun_ = 0;
  // What the last event told.
  int emitted_ = 0;
  bool wonBefore_ = false;
  bool sawWin_ = false;
  std::string lastAction_;
  std::optional<std::string> eventFault_;
  std::vector<const Clip*> live_;  // kept to spare an allocation per press
};

}  // namespace lockout
