// The shell: the windows around the rooms (menu, level choice, hints, win
// screen, settings, notices, the rating prompt), the player's progress and
// tips, and an attempt for every room in progress, kept press by press so
// that a player who quits mid-level comes back to each room in the state it
// was left in. A press that leads a room back to a state it had takes back
// the presses in between, so a room keeps the shortest way to its state.
//
// The front end makes one Shell beside its Game and calls start().
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "display/Geometry.h"
#include "frame/Level.h"
#include "frame/RoomState.h"
#include "screens/Progress.h"
#include "screens/UsageLog.h"

namespace lockout {

class Game;
class Level;
class Screen;
struct Event;

// Where the rooms' art comes from. The desktop and the tools read it from
// disk, where every room's art always is; the phone build fetches each room's
// art on its own and tells the shell when it has come.
class RoomArt {
 public:
  virtual ~RoomArt() = default;
  // The room's art can be read now.
  virtual bool here(int level) const = 0;
  // A player is waiting for this room: its art comes before any other's.
  virtual void want(int level) = 0;
};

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
  // Asks whether to start room `number` again; only a yes drops its attempt.
  void askRestart(int number);
  void restartRoom(int number);
  // The player's way back (Escape on the desktop, the phone's back): a
  // close-up goes back as its back control does, the held item's large view
  // closes, a room's hub goes back to the level choice, its attempt kept; a
  // window of the shell closes, as its own close or back button does. False
  // on the menu, where going back leaves the game.
  bool back();
  void openHints();
  // The notebook of the clues seen in the room on show.
  void openNotebook();
  // Spends a tip on the next tier of the hint on show.
  void buyHint();
  void openSettings();
  void setLanguage(int language);
  void setSound(bool on);

  const Progress& progress() const { return progress_; }

  // How the room opened last came back: `kept` of the `of` inputs of its
  // attempt replayed alike (all of them, unless the room has changed since),
  // and whether it came back in the very state it was left in.
  struct Resumed {
    std::size_t kept = 0, of = 0;
    bool sameState = true;
  };
  const std::optional<Resumed>& lastResume() const { return lastResume_; }
  // Told whenever a press leads the room back to a state it had and the
  // inputs since are taken back: the attempt as played up to that press, and
  // how many of its inputs are kept. The random player plays both on.
  std::function<void(const std::vector<KeptInput>& played, std::size_t kept)> onTakeBack;

  // The phone build's rooms, whose art comes one room at a time; without it
  // (the desktop, the tools) every room's art is at hand. Not owned.
  void fetchArtThrough(RoomArt* art) { art_ = art; }
  // The art of room `level` has come: a player waiting for it gets the room.
  void artCame(int level);
  // It could not be fetched (no network): a player waiting for it is told.
  void artFailed(int level);
  // Every room in the order a player is likely to open it, for fetching
  // ahead: the room Play opens, then the first not won and those after it,
  // then the rest.
  std::vector<int> artOrder() const;

 private:
  void onEvent(const Event& e);
  void record(const Level::Input& input);
  void startKeys(Level& level);
  void keepKey(Level& level);
  void afterInput();
  void finishLevel();
  void openWin(int number, bool first, double took);
  // Leaves the win screen for room `next`, or for the level choice (0).
  void leaveWin(int next);
  void backInRoom(Level& level);
  void bindLevel(Level& level);
  std::size_t resume(Level& level, Attempt& attempt);
  void tellResumed(Level& level, std::size_t inputs);
  void beginTelling();
  std::string told() const;
  void refreshLevels(Screen& levels);
  // The first room not yet won, when it can be played; 0 when none is left.
  int firstRoomNotWon() const;
  // The room the menu's Play opens: the one left half done, else the first
  // not won; 0 when none is left.
  int roomToPlay() const;
  void waitForArt(int number);
  void stopWaiting();
  void refreshHints(Screen& hints);
  void notice(const std::string& key);
  void noticeText(const std::string& message);
  void tellStoreTrouble();
  void save();
  void saveChange(const nlohmann::json& patch);
  void toldSave();
  std::string text(const std::string& key) const;

  Game& game_;
  std::unique_ptr<UsageReporter> usage_;
  Progress progress_;
  int listener_ = 0;
  bool replaying_ = false;
  bool warnedStore_ = false;
  int playing_ = 0;  // the room on show, 0 for none
  RoomArt* art_ = nullptr;
  int waitingFor_ = 0;                // the room whose art the player waits for, 0 for none
  std::optional<KeptInput> pending_;  // the input being done, kept once done
  // The states of the room on show after each kept input (the first: as
  // opened); none while a delayed call of the room was pending, as such a
  // state is not told whole by its key.
  std::vector<std::optional<RoomKey>> keys_;
  std::unordered_map<RoomKey, std::size_t, RoomKeyHash> seen_;
  bool justWon_ = false;
  bool rateAfterWin_ = false;  // the win screen on show asks for a rating as it is left
  // What the room tells while an input is done, folded into a short hash.
  bool telling_ = false;
  std::uint64_t told_ = 0;
  std::optional<Resumed> lastResume_;
  double levelOpenedMs_ = 0;
  double carriedMs_ = 0;  // time already spent in a resumed attempt
};

}  // namespace lockout
