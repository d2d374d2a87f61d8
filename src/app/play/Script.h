// The headless player's commands: each line of a script drives the game as a
// player would (presses, the back control, selections, combinations, waits)
// and the trace listener prints what happens, one event a line.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

#include "display/Geometry.h"

namespace lockout {

class Game;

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

 private:
  void pressNamed(const std::string& name);
  void tapAt(Point p);
  Game& game_;
  std::ostream& out_;
  bool echo_;
  int listener_;
};

}  // namespace lockout
