// The application's one object, reachable from everywhere through
// Game::instance(). It owns the windows (the running level is its child
// named "level"), the persistent store, the clock, the art and the texts, and
// tells listeners what happens. Exactly one Game exists at a time: the front
// end (or a test) makes it, and it is the game's only global.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/ArtDocument.h"
#include "display/Clip.h"
#include "display/Clock.h"
#include "display/Store.h"
#include "frame/AssetShelf.h"
#include "frame/Events.h"
#include "frame/Texts.h"

namespace lockout {

class Level;
struct LevelDef;

struct GameOptions {
  std::filesystem::path assets;         // empty: $LOCKOUT_ASSETS or the built-in folder
  std::unique_ptr<StoreBackend> store;  // null: memory only
  int language = 1;
  // Milliseconds since the epoch, for what must survive a restart (a reward
  // that is due); null: the system clock.
  std::function<std::int64_t()> wallClock;
  // The phone's arrangement, for a touch screen held sideways: the level's
  // controls stand in columns beside the scene (assets/art/ui/level_ui_phone.svg)
  // and every button of the shell's windows takes taps over a thumb's square.
  bool phoneLayout = false;
  // Art and texts already parsed by an earlier game of this process; null: a
  // shelf of this game's own. A shelf given brings its assets folder.
  std::shared_ptr<AssetShelf> shelf;
};

class Game {
 public:
  static constexpr int kStartingTips = 3;
  static constexpr int kMostTips = 1'000'000;
  // The shell asks for a rating at most once every three first escapes:
  // five times in all. No store holds more rating rewards due than that.
  static constexpr int kMostRewardsOwed = 5;
  // A thumb needs 44 CSS px; the smallest phone held sideways (640 by 360)
  // shows the phone's arrangement (1136 units wide) at 0.5625 px a unit.
  static constexpr double kThumbUnits = 80;
  // A room's pieces: 44 CSS px on a 667 by 375 screen (0.586 px a unit),
  // the smallest that shows the room at the screen's whole height.
  static constexpr double kPieceThumbUnits = 76;

  explicit Game(GameOptions options = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  static Game& instance();
  static bool exists();

  // --- what the scenes and the rating prompt use ---
  int language = 1;
  bool rated = false;
  int tipsNum = kStartingTips;
  Store mySO;
  std::string currentWindow;
  // The player's sound setting; front ends play no cue while it is off.
  bool soundOn = true;
  // True while the shell replays a resumed attempt: front ends stay quiet.
  bool replaying = false;
  // Set by front ends that answer a tap which changes nothing (a soft cue):
  // the level then compares its look before and after each press on a piece
  // that reacts. The tools that press millions of times leave it off.
  bool answersTaps = false;

  bool phoneLayout() const { return phoneLayout_; }

  // A window by name ("level", "ratebox", ...), or nullptr.
  Clip* child(std::string_view name) const { return stage_.child(name); }
  Level* level() const;
  void removeWindow();
  void playSound(std::string_view cue);

  // --- windows ---
  // Closes any running level and opens level `number`; throws
  // std::out_of_range when no such level is built.
  Level& openLevel(int number);
  // Opens a level made from a definition of its own (tests, tools).
  Level& openLevel(const LevelDef& def);
  void closeLevel();
  // Puts a window on top and makes it the current window.
  Clip& openWindow(ClipPtr window);
  Clip& stage() { return stage_; }
  Clip* topWindow() const;

  // A window of the shell takes no tap in its first moment, so that a tap
  // meant for what was there before (a double tap, a tap on a room that has
  // just been won) never answers it.
  static constexpr double kFreshWindowMs = 400;

  // Input from the front ends, in stage coordinates. A scene's pieces (and
  // the room's back control and item places) act on the press; a button of
  // a window acts on the release, as a click: only when the release lands on
  // the clip the press landed on, in a window that was already open then, so
  // a finger that slides off a button lets it be and the tap that opens a
  // window never answers it. A window of the shell takes no press in its
  // first kFreshWindowMs, nor while a finger that was down when it opened
  // stays down. `click` is a full click as such, for the tools' scripts.
  void press(Point p);
  void release(Point p);
  // The touch was taken away (by the system, or it left the screen): no click.
  void cancelPress();
  void click(Point p);
  // Whether the window on top takes a tap now (see kFreshWindowMs).
  bool takesTapsNow() const;

  // --- services ---
  Clock& clock() { return clock_; }
  std::int64_t wallMs() const { return wallClock_(); }
  const std::filesystem::path& assets() const { return shelf_->assets(); }
  // An art file under assets/art, parsed once and kept on the shelf.
  std::shared_ptr<const ArtDocument> art(const std::string& relative);
  const Texts& texts(const std::string& name);  // "level3", "shell"
  using Listener = std::function<void(const Event&)>;
  int listen(Listener l);
  void unlisten(int id);
  void emit(const Event& e);
  // How many events have been told so far.
  std::uint64_t emitted() const { return emitted_; }
  // Developer notes the player never sees; printed only with LOCKOUT_DEBUG set.
  void debugLog(const std::string& line) const;

 private:
  std::shared_ptr<AssetShelf> shelf_;
  std::function<std::int64_t()> wallClock_;
  bool phoneLayout_ = false;
  Clock clock_;
  Clip stage_{"stage"};
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListener_ = 1;
  std::uint64_t emitted_ = 0;
  // What the last press landed on, to tell a full click from a release
  // elsewhere. A window opened since the press makes the release no click:
  // the count tells it apart even from a window at a reused address.
  std::uint64_t windowsOpened_ = 0;
  // The window opened last, until it takes taps: when it opened, and
  // whether a finger was down then and has not been lifted since.
  struct FreshWindow {
    const Clip* window = nullptr;
    std::uint64_t serial = 0;
    double openedMs = 0;
    bool underFinger = false;
  };
  std::optional<FreshWindow> fresh_;
  bool fingerDown_ = false;
  double nowMs() const { return static_cast<double>(clock_.now()) / 1000.0; }
  struct PressStart {
    std::uint64_t windowsOpened = 0;
    const Clip* window = nullptr;
    Clip* target = nullptr;
    bool onBar = false;  // a press on a button of a running level's bar
  };
  std::optional<PressStart> pressStart_;
};

}  // namespace lockout
