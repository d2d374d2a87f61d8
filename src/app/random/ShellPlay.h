// Random play through the whole game, as a player meets it: the shell's
// screens and buttons, leaving and re-entering rooms, hints bought, the
// language switched, presses from anywhere a front end can send them, and
// the game closed and started again from its file store at random moments,
// checking that the room comes back exactly as it was left.
//
// Each run is a new player (a fresh store in a scratch folder) who starts at
// a random point along one level's walkthrough, so that every room is won
// again and again and a won room is seen to answer nothing more. Every other
// player plays the phone's arrangement of the controls.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/random/RandomPlay.h"
#include "app/random/TakeBack.h"
#include "frame/AssetShelf.h"

namespace lockout {

class Game;
class Shell;

struct ShellPlayResult {
  long events = 0, runs = 0, restarts = 0;
  long takeBacks = 0, takeBacksPlayedOn = 0;
  // What the run met: bubbles opened, large views opened, and (with the
  // habits) rooms resumed in another language than they were left in, and
  // of those the ones with their bubble on show again.
  long bubbles = 0, largeViews = 0, otherLanguage = 0, otherLanguageBubble = 0;
  long notebooks = 0;                  // the notebook opened, and closed again
  std::map<int, long> wins;            // per level
  std::optional<std::string> failure;  // with the command that plays it again
};

// Plays `options.events` events in all, a new player every
// `options.runLength` events, in a scratch folder of its own that it
// removes after; a level never won in the whole run is a failure too.
ShellPlayResult playThroughShell(const RandomPlayOptions& options);

class ShellPlayer {
 public:
  // `scratch` holds the store of each run; `walkthroughs` the levelN.play
  // files. Where the shell takes inputs back, the attempt it keeps and the
  // whole one are played on both ways, at most once in `takeBackEvery`
  // events (each costs two replays of the attempt).
  ShellPlayer(std::filesystem::path scratch, std::filesystem::path walkthroughs, std::uint64_t seed,
              int level = 0, long takeBackEvery = 40, bool habits = false);
  ~ShellPlayer();
  ShellPlayer(const ShellPlayer&) = delete;
  ShellPlayer& operator=(const ShellPlayer&) = delete;

  // Plays until `events` in all, a new run every `runLength` events; throws
  // RandomPlayer::Fault at the first check that fails.
  void play(long events, int runLength);

  long events() const { return events_; }
  long runs() const { return runs_; }
  long restarts() const { return restarts_; }
  // Times the shell took inputs back, and of those the times both attempts
  // were played on and compared.
  long takeBacks() const { return takeBacks_; }
  const ShellPlayResult& met() const { return met_; }
  long takeBacksPlayedOn() const { return takeBacksPlayedOn_; }
  // Wins per level.
  const std::map<int, long>& wins() const { return wins_; }

 private:
  struct Running;
  long takeBackEvery_;
  bool habits_;
  std::uint64_t habitState_;
  bool habit();
  bool readNotebook(std::uint64_t z);
  void newRun();
  void start();
  void restart();
  void step();
  void act(int kind);
  void check();
  [[noreturn]] void fail(const std::string& why);
  std::uint64_t next();
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  double anyCoordinate(double span);
  void pressAndRelease(double x, double y, const std::string& what);

  std::filesystem::path scratch_, walkthroughs_;
  std::uint64_t state_;
  int onlyLevel_;
  std::vector<int> levels_;
  std::map<int, LevelFacts> facts_;
  std::map<int, std::vector<std::string>> walkthrough_;
  // Every start of the game reads its art and texts from here, parsed once.
  std::shared_ptr<AssetShelf> shelf_ = std::make_shared<AssetShelf>();
  std::unique_ptr<Running> run_;
  long events_ = 0, runs_ = 0, restarts_ = 0, inRun_ = 0;
  std::map<int, long> wins_;
  std::string lastAction_;
  // The last time the shell took inputs back, until it is played on both ways.
  std::optional<TakeBack> takeBack_;
  long takeBacks_ = 0, takeBacksPlayedOn_ = 0, nextTakeBackCheck_ = 0;
  ShellPlayResult met_;
  bool lastBig_ = false;
  void count();
  void checkTakeBack();
  std::int64_t wallMs_ = 1'700'000'000'000;  // the player's wall clock, moved with the game's
};

}  // namespace lockout
