// The headless player's commands: each line of a script drives the game as a
// player would (presses, the back control, selections, combinations, waits)
// and the trace listener prints what happens, one event a line.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/Geometry.h"

namespace lockout {

class Clip;
class Game;

// Runs `run` on each line of `in`; throws ScriptError("NAME:LINE: why") at
// the first line that fails.
void runLines(std::istream& in, const std::string& name,
              const std::function<void(const std::string&)>& run);

// The answer to `state NAME`: how the piece `name` shows and takes presses.
std::string stateLine(const std::string& name, const Clip& piece);

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptRunner {
 public:
  // Prints the game's events to `out` from now on; a tap that changed
  // nothing only with `taps`.
  ScriptRunner(Game& game, std::ostream& out, bool echo = false, bool taps = false);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Runs one command; throws ScriptError saying why it cannot be carried out.
  void run(const std::string& line);
  // Runs every line; throws ScriptError("NAME:LINE: why") at the first failure.
  void runAll(std::istream& in, const std::string& name);
  // How `level N` opens a level; by default Game::openLevel (a shell
  // opens it its own way, keeping the attempt).
  std::function<void(int)> openLevel;
  // Commands of a wider session (the whole game through its shell), tried
  // before the player's own; true when the command was carried out.
  std::function<bool(const std::vector<std::string>& words)> command;
  // Every press is a whole tap, lifted where it went down, as a finger
  // does: the shell's windows answer the lift.
  bool tapsLift = false;
  // A press at `at`, lifted there too when taps lift.
  void pressAt(Point at);

 private:
  void pressNamed(const std::string& name);
  Game& game_;
  std::ostream& out_;
  bool echo_;
  int listener_;
};

}  // namespace lockout
