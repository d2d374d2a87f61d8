// lockout-play --shell: the whole game as a player meets it. The game starts
// on its menu, and a script taps its way through the level choice, the
// rooms, the hints, the win screen and the settings; the progress goes to the
// store (a folder with --store, else memory that outlives a restart), and
// `restart` closes the game and starts it again from that store. Besides
// the player's trace, it tells what each save kept.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "display/Store.h"

namespace lockout {

class Clip;
class Game;
class Shell;
class ScriptRunner;

// What `press NAME` taps with the whole shell on show: a part of the window
// on top, or in a room a control of its overlay; nullptr for a piece of the
// room on show (the player's own press). Throws ScriptError when there is none.
Clip* shellPart(Game& game, const std::string& name);

struct ShellSessionOptions {
  int language = 1;      // the phone's language, until the player picks one
  std::string storeDir;  // empty: a store in memory
  bool echo = false;
  bool taps = false;
};

class ShellSession {
 public:
  // Starts the game from its store; its first events go to `out`.
  ShellSession(ShellSessionOptions options, std::ostream& out);
  ~ShellSession();
  ShellSession(const ShellSession&) = delete;
  ShellSession& operator=(const ShellSession&) = delete;

  // Runs one command; throws ScriptError saying why it cannot be carried out.
  void run(const std::string& line);
  // Runs every line; throws ScriptError("NAME:LINE: why") at the first failure.
  void runAll(std::istream& in, const std::string& name);
  // The running game, or nullptr once the player has left it.
  Game* game() const { return game_.get(); }

 private:
  void start();
  void close();
  bool command(const std::vector<std::string>& words);
  void tap(double x, double y);
  void tellSaved();

  ShellSessionOptions options_;
  std::ostream& out_;
  // Without a folder the store lives here, across restarts.
  MemoryStoreBackend memory_;
  // The player's wall clock: it moves with the game's clock and goes on
  // across restarts, so that a reward falls due while the game is closed.
  std::int64_t wallBaseMs_ = 1'700'000'000'000;
  nlohmann::json lastSaved_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Shell> shell_;
  std::unique_ptr<ScriptRunner> runner_;
  int listener_ = 0;
};

}  // namespace lockout
