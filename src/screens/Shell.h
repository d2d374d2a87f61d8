// The shell: the windows around the rooms (menu, level choice, hints, win
// screen, settings, notices, the rating prompt), the player's progress and
// tips, and the attempt in progress, kept press by press so that a player
// who quits mid-level comes back to the same room in the same state.
//
// The front end makes one Shell beside its Game and calls start().
#pragma once

#include <memory>
#include <string>

#include "display/Geometry.h"
#include "frame/Level.h"
#include "screens/Progress.h"
#include "screens/UsageLog.h"

namespace lockout {

class Game;
class Level;
class Screen;
struct Event;

class Shell {
 public:
  static constexpr int kLastLevel = 15;
  // How long the opened exit shows before the win screen comes.
  static constexpr double kWinBeatMs = 600;
  explicit Shell(Game& game, std::unique_ptr<UsageReporter> usage = nullptr);
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // Reads the settings and progress, gives rewards that came due while the
  // game was closed, and opens the menu.
  void start();

  void openMenu();
  void openLevels();
  // Opens a level, resuming its attempt when one was left unfinished.
  void playLevel(int number);
  // Back to the level choice; the attempt stays for next time.
  void leaveLevel();
  // The player's way back (Escape on the desktop): a room goes back to the
  // level choice, its attempt kept; a window of the shell closes, as its own
  // close or back button does. False on the menu, where going back leaves
  // the game.
  bool back();
  void openHints();
  // Spends a tip on the next tier of the hint on show.
  void buyHint();
  void openSettings();
  void setLanguage(int language);
  void setSound(bool on);

  const Progress& progress() const { return progress_; }

 private:
  void onEvent(const Event& e);
  void record(const Level::Input& input);
  void afterInput();
  void finishLevel();
  void openWin(int number, bool first, double took);
  void bindLevel(Level& level);
  bool resume(Level& level);
  void refreshLevels(Screen& levels);
  // The first room not yet won, when it can be played; 0 when none is left.
  int firstRoomNotWon() const;
  void refreshHints(Screen& hints);
  void notice(const std::string& key);
  void save();
  std::string text(const std::string& key) const;
  static std::string checkOf(Level& level);

  Game& game_;
  std::unique_ptr<UsageReporter> usage_;
  Progress progress_;
  int listener_ = 0;
  bool replaying_ = false;
  bool warnedStore_ = false;
  bool justWon_ = false;
  double levelOpenedMs_ = 0;
  double carriedMs_ = 0;  // time already spent in a resumed attempt
};

}  // namespace lockout
