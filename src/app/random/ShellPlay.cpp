#include "app/random/ShellPlay.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include "app/play/Script.h"
#include "app/random/RoomState.h"
#include "display/FileStore.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/LevelRegistry.h"
#include "frame/Scene.h"
#include "screens/NotebookWindow.h"
#include "screens/Shell.h"

namespace lockout {

namespace {

// Long enough for every timer a room sets after a press to have fired.
constexpr double kSettleMs = 10'000;
// How far a taken-back attempt and the whole one are played on, side by side.
constexpr int kTakeBackInputs = 24;

// Pieces (or buttons) of a window that a press would make react.
std::vector<const Clip*> liveParts(const Clip& window) {
  std::vector<const Clip*> out;
  for (const auto& c : window.children())
    if (c->visible() && (c->hasPressHandler() || c->hasClickHandler())) out.push_back(c.get());
  return out;
}

Point centreOf(const Clip& c) {
  Rect r = c.hitArea();
  return r.empty() ? Point{-1, -1} : r.centre();
}

}  // namespace

// One start of the game: its store, its shell, and what it has told so far.
struct ShellPlayer::Running {
  Game game;
  Shell shell;
  int listener = 0;
  std::map<int, int> given;  // copies of each item given since the room opened
  int emitted = 0;
  bool pressingWonRoom = false;
  std::optional<std::string> eventFault;

  static GameOptions options(const std::filesystem::path& store, std::int64_t* wallMs,
                             std::shared_ptr<AssetShelf> shelf, bool phone) {
    GameOptions o;
    o.store = std::make_unique<FileStoreBackend>(store);
    o.wallClock = [wallMs] { return *wallMs; };
    o.shelf = std::move(shelf);
    o.phoneLayout = phone;
    return o;
  }
  Running(const std::filesystem::path& store, std::int64_t* wallMs,
          std::shared_ptr<AssetShelf> shelf, bool phone)
      : game(options(store, wallMs, std::move(shelf), phone)), shell(game) {}
};

ShellPlayer::ShellPlayer(std::filesystem::path scratch, std::filesystem::path walkthroughs,
                         std::uint64_t seed, int level, long takeBackEvery, bool habits)
    : takeBackEvery_(takeBackEvery),
      habits_(habits),
      habitState_(seed ^ 0xD1B54A32D192ED03ull),
      scratch_(std::move(scratch)),
      walkthroughs_(std::move(walkthroughs)),
      state_(seed),
      onlyLevel_(level) {
  levels_ = level ? std::vector<int>{level} : registeredLevels();
  {
    GameOptions o;
    o.shelf = shelf_;
    Game reading(std::move(o));  // the facts of every level, read once from its files
    // Every level: a player of one level's turns still opens the next one
    // once it is won.
    for (int n : registeredLevels()) facts_.emplace(n, levelFacts(reading, n));
  }
  for (int n : levels_) {
    std::filesystem::path file = walkthroughs_ / ("level" + std::to_string(n) + ".play");
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot read the walkthrough");
    for (std::string line; std::getline(in, line);) {
      auto first = line.find_first_not_of(" \t\r");
      if (first != std::string::npos && line[first] != '#') walkthrough_[n].push_back(line);
    }
  }
}

ShellPlayer::~ShellPlayer() = default;

std::uint64_t ShellPlayer::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);  // splitmix64, as RandomPlayer
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

void ShellPlayer::fail(const std::string& why) {
  std::ostringstream s;
  Level* level = run_ ? run_->game.level() : nullptr;
  s << "event " << events_ << " (" << inRun_ << " into run " << runs_ << ")";
  if (level) s << ", level " << level->number() << " open";
  if (run_) s << ", window " << run_->game.currentWindow;
  if (!lastAction_.empty()) s << ", after " << lastAction_;
  s << ": " << why;
  throw RandomPlayer::Fault(s.str());
}

void ShellPlayer::start() {
  run_.reset();  // one game at a time: the last one closes first, without a word
  // Every other player is on a phone, through all the restarts of the run:
  // a room comes back by its presses, at the places of its own arrangement.
  run_ = std::make_unique<Running>(scratch_ / "store", &wallMs_, shelf_, runs_ % 2 == 0);
  Running& r = *run_;
  r.listener = r.game.listen([this, &r](const Event& e) {
    ++r.emitted;
    if (r.pressingWonRoom && !r.eventFault)
      r.eventFault = "the won room still answers: " + traceLine(e);
    Level* level = r.game.level();
    if (e.kind == Event::Kind::LevelOpened) r.given.clear();
    if (!level || !facts_.count(level->number())) return;
    const LevelFacts& facts = facts_.at(level->number());
    if (e.kind == Event::Kind::ItemAdded) {
      int n = ++r.given[e.number];
      auto most = facts.gives.find(e.number);
      if (most != facts.gives.end() && n > most->second && !r.eventFault)
        r.eventFault = "item " + std::to_string(e.number) + " given " + std::to_string(n) +
                       " times in one attempt; the room gives it " + std::to_string(most->second);
    }
    if (e.kind == Event::Kind::Win && !r.game.replaying) ++wins_[level->number()];
    if (e.kind == Event::Kind::BubbleOpened && !r.game.replaying) ++met_.bubbles;
  });
  r.shell.onTakeBack = [this, &r](const std::vector<KeptInput>& played, std::size_t kept) {
    Level* level = r.game.level();
    ++takeBacks_;
    if (level && events_ >= nextTakeBackCheck_)
      takeBack_ = TakeBack{level->number(), r.game.phoneLayout(), r.game.language, played, kept};
  };
  r.shell.start();
}

void ShellPlayer::newRun() {
  ++runs_;
  inRun_ = 0;
  run_.reset();
  std::filesystem::remove_all(scratch_ / "store");
  start();
  // The levels take turns. The first turn of each plays its walkthrough to
  // the win; later turns start anywhere along it, often close to the win, so
  // that every room is won again and again.
  const int count = static_cast<int>(levels_.size());
  int level = levels_[static_cast<size_t>((runs_ - 1) % count)];
  const auto& lines = walkthrough_.at(level);
  int n = static_cast<int>(lines.size());
  int cut = runs_ <= count || below(3) == 0 ? n
            : below(2) == 0                 ? n - 1 - below(std::min(n, 4))
                                            : below(n + 1);
  lastAction_ =
      "the first " + std::to_string(cut) + " lines of level" + std::to_string(level) + ".play";
  std::ostringstream trace;
  ScriptRunner runner(run_->game, trace);
  runner.openLevel = [this](int number) { run_->shell.playLevel(number); };
  try {
    for (int i = 0; i < cut; ++i) runner.run(lines[static_cast<size_t>(i)]);
  } catch (const std::exception& e) {
    fail(std::string("the walkthrough does not play through the shell: ") + e.what());
  }
  check();
}

// The game closes at a quiet moment and starts again from its store; the
// room it had open comes back in the same state.
void ShellPlayer::restart() {
  Game& game = run_->game;
  Level* level = game.level();
  game.clock().advance(kSettleMs);
  check();
  level = game.level();
  std::optional<int> number;
  std::vector<std::string> before;
  if (level && !level->won()) {
    number = level->number();
    before = roomState(*level);
  }
  ++restarts_;
  start();
  if (!number) return;
  run_->shell.playLevel(*number);
  Level* again = run_->game.level();
  if (!again || again->number() != *number) fail("the room did not open again");
  if (run_->game.currentWindow == "notice")
    fail("the kept attempt did not replay: the room started afresh");
  run_->game.clock().advance(kSettleMs);
  if (auto d = firstDifference(before, roomState(*again)))
    fail("the room resumed differently: " + *d);
}

double ShellPlayer::anyCoordinate(double span) {
  // Whatever a front end could send: mostly the stage, now and then a value
  // no touch gives.
  static const double kOdd[] = {std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                1e300,
                                -1e300,
                                std::numeric_limits<double>::denorm_min(),
                                -1,
                                1e7};
  if (below(6) == 0) return kOdd[below(static_cast<int>(std::size(kOdd)))];
  return below(static_cast<int>(span) + 40) - 20;
}

void ShellPlayer::pressAndRelease(double x, double y, const std::string& what) {
  std::ostringstream s;
  s << "a press at " << x << "," << y << what;
  lastAction_ = s.str();
  Game& game = run_->game;
  // A player waits out a window's first moment, in which it takes no tap.
  if (!game.takesTapsNow()) game.clock().advance(Game::kFreshWindowMs);
  game.press({x, y});
  // Mostly a tap; now and then the finger slides off before it lifts.
  if (below(4) != 0)
    game.release({x, y});
  else
    game.release({anyCoordinate(960), anyCoordinate(640)});
}

void ShellPlayer::act(int kind) {
  Game& game = run_->game;
  Clip* top = game.topWindow();
  if (!top) fail("no window is open");
  Level* level = game.level();
  bool levelOnTop = level && top == level;
  auto pick = [this](const auto& list) {
    return list[static_cast<size_t>(below(static_cast<int>(std::size(list))))];
  };
  switch (kind) {
    case 0: {  // a piece of the room on show, or a button of the window on top
      const Clip& window = levelOnTop ? static_cast<const Clip&>(level->current()) : *top;
      auto live = liveParts(window);
      if (live.empty()) return pressAndRelease(anyCoordinate(960), anyCoordinate(640), "");
      const Clip* c = pick(live);
      Point p = centreOf(*c);
      return pressAndRelease(p.x, p.y, " (" + c->name() + " of " + window.name() + ")");
    }
    case 1: {  // the room's overlay: the bar, back, hint, menu, the finder
      if (!levelOnTop || level->ui.children().empty()) return act(0);
      const Clip& c = *pick(level->ui.children());
      Point p = centreOf(c);
      return pressAndRelease(p.x, p.y, " (" + c.name() + " of the overlay)");
    }
    case 2:
      return pressAndRelease(anyCoordinate(960), anyCoordinate(640), "");
    case 3: {  // what a player does with the held items and the bubble
      if (!levelOnTop) return act(0);
      const auto& inv = level->inventory();
      static const int kOddIds[] = {-1, 0, std::numeric_limits<int>::max(),
                                    std::numeric_limits<int>::min(), 99};
      auto item = [&] { return inv.empty() || below(6) == 0 ? pick(kOddIds) : pick(inv); };
      switch (below(4)) {
        case 0: {
          int id = item();
          lastAction_ = "selecting item " + std::to_string(id);
          level->select(id);
          return;
        }
        case 1: {
          int a = item(), b = item();
          lastAction_ = "combining items " + std::to_string(a) + " and " + std::to_string(b);
          level->combine(a, b);
          return;
        }
        case 2:
          lastAction_ = "a deselect";
          level->deselect();
          return;
        default:
          lastAction_ = "finishing the bubble";
          level->finishBubble();
          return;
      }
    }
    case 4: {  // time passes: a moment, a long look, or a value no clock gives
      static const double kOddMs[] = {-5, std::numeric_limits<double>::quiet_NaN(),
                                      std::numeric_limits<double>::infinity(), 1e300};
      double ms = below(8) == 0 ? pick(kOddMs) : below(4) == 0 ? below(70'000) : below(600);
      lastAction_ = "waiting " + std::to_string(ms) + " ms";
      if (std::isfinite(ms) && ms > 0) wallMs_ += static_cast<std::int64_t>(std::min(ms, 1e12));
      game.clock().advance(ms);
      return;
    }
    case 5:
      lastAction_ = "closing the game and starting it again";
      return restart();
    case 6: {  // the shell asked for what its buttons never ask
      static const int kLevels[] = {-1, 0, 16, 99, std::numeric_limits<int>::max()};
      int n = below(2) == 0 ? pick(kLevels) : pick(levels_);
      lastAction_ = "playing level " + std::to_string(n);
      run_->shell.playLevel(n);
      return;
    }
    default: {  // the won room under the win screen, pressed all the same
      if (!level || !level->won()) return act(0);
      auto live = liveParts(level->current());
      Point p = live.empty() ? Point{480, 320} : centreOf(*pick(live));
      lastAction_ = "a press on the won room";
      run_->pressingWonRoom = true;
      level->press(p);
      run_->pressingWonRoom = false;
      return;
    }
  }
}

// What players do that random presses seldom reach: the held item shown
// large, the notebook read page by page and closed, and a room left
// mid-bubble for the settings, its language switched, and played again.
bool ShellPlayer::habit() {
  std::uint64_t z = (habitState_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  Game& game = run_->game;
  Level* level = game.level();
  if (!level || level->won() || game.topWindow() != level) return false;
  const bool midBubble = level->ui.bubbleOnShow() && z % 100 < 20;
  if (!midBubble && z % 100 >= 4) return false;
  if (!midBubble && z % 100 >= 2) return readNotebook(z);
  if (!midBubble) {
    if (level->inventory().empty()) return false;
    if (level->selectedPlace() < 0) level->select(level->inventory().front());
    Clip* slot = level->ui.child("slot" + std::to_string(level->selectedPlace() + 1));
    if (!slot || level->selectedPlace() >= LevelUi::kSlots - 1) return false;
    lastAction_ = "a tap on the held item (" + slot->name() + ")";
    game.press(slot->hitArea().centre());
    game.release(slot->hitArea().centre());
    return true;
  }
  int number = level->number();
  lastAction_ = "leaving level " + std::to_string(number) +
                " mid-bubble, switching the language and playing it again";
  run_->shell.leaveLevel();
  run_->shell.setLanguage(game.language == 2 ? 1 : 2);
  run_->shell.playLevel(number);
  ++met_.otherLanguage;
  if (game.level() && game.level()->ui.bubbleOnShow()) ++met_.otherLanguageBubble;
  return true;
}

// The notebook opened from the overlay, its last page read large, and both
// closed by back, as a player checks a clue.
bool ShellPlayer::readNotebook(std::uint64_t z) {
  Game& game = run_->game;
  Clip* control = game.level()->ui.child("notebook");
  if (!control) return false;
  lastAction_ = "reading the notebook";
  auto tap = [&](Point at) {
    if (!game.takesTapsNow()) game.clock().advance(Game::kFreshWindowMs);
    game.press(at);
    game.release(at);
  };
  // A tap while the held item shows large only closes that view.
  if (game.level()->ui.bigItemOnShow()) tap(control->hitArea().centre());
  tap(control->hitArea().centre());
  auto* notebook = dynamic_cast<NotebookWindow*>(game.topWindow());
  if (!notebook)
    fail("the notebook's control opened no notebook (" +
         (game.topWindow() ? game.topWindow()->name() : std::string("no window")) + " on top)");
  ++met_.notebooks;
  const std::size_t shown = notebook->pageCount() - notebook->firstShown();
  if (shown > 0) {
    const int k = static_cast<int>(std::min<std::size_t>(shown, NotebookWindow::kPagesShown) - 1);
    tap(notebook->slot(k).centre());
    if (!notebook->largePage()) fail("a tap on a page of the notebook did not show it large");
    run_->shell.back();
  }
  // Mostly back, now and then its own button.
  if (z % 2 == 0)
    run_->shell.back();
  else
    tap(notebook->part("close").hitArea().centre());
  if (game.topWindow() != game.level()) fail("the notebook did not close");
  return true;
}

void ShellPlayer::step() {
  ++events_;
  ++inRun_;
  run_->emitted = 0;
  if (habits_ && habit()) return check();
  // How often each kind of event comes, out of 100, in the order of act().
  static constexpr int kWeights[] = {46, 10, 8, 14, 10, 1, 2, 9};
  int roll = below(100), kind = 0;
  while (roll >= kWeights[kind]) roll -= kWeights[kind++];
  try {
    act(kind);
  } catch (const RandomPlayer::Fault&) {
    throw;
  } catch (const std::exception& e) {
    fail(std::string("the game threw: ") + e.what());
  }
  check();
}

// The shortened attempt and the whole one, played on with the same inputs,
// must tell the same: drawn from a stream of their own, so that the run's
// own events stay what its seed makes them.
void ShellPlayer::checkTakeBack() {
  TakeBack t = *std::exchange(takeBack_, std::nullopt);
  ++takeBacksPlayedOn_;
  nextTakeBackCheck_ = events_ + takeBackEvery_;
  std::uint64_t seed = state_ ^ static_cast<std::uint64_t>(events_) * 0x2545F4914F6CDD1Dull;
  if (auto d = playBothOn(t, seed, kTakeBackInputs, shelf_))
    fail("the inputs taken back were not idle: " + *d);
}

void ShellPlayer::count() {
  Running& r = *run_;
  Level* level = r.game.level();
  bool big = level && level->ui.bigItemOnShow();
  if (big && !lastBig_) ++met_.largeViews;
  lastBig_ = big;
}

void ShellPlayer::check() {
  Running& r = *run_;
  count();
  if (r.eventFault) fail(*std::exchange(r.eventFault, std::nullopt));
  if (takeBack_) checkTakeBack();
  if (const auto& resumed = r.shell.lastResume();
      resumed && (resumed->kept < resumed->of || !resumed->sameState))
    fail("the room came back " + (resumed->kept < resumed->of
                                      ? "with " + std::to_string(resumed->kept) + " of its " +
                                            std::to_string(resumed->of) + " inputs"
                                      : std::string("in another state than it was left in")));
  Clip* top = r.game.topWindow();
  if (!top) fail("no window is open");
  if (r.game.currentWindow != top->name())
    fail("the current window reads " + r.game.currentWindow + " but " + top->name() + " is on top");
  if (r.game.tipsNum < 0 || r.game.tipsNum > Game::kMostTips)
    fail("the player holds " + std::to_string(r.game.tipsNum) + " tips");
  Level* level = r.game.level();
  if (!level) return;
  auto facts = facts_.find(level->number());
  if (facts == facts_.end()) fail("a level that was not asked for is open");
  if (auto fault = roomFault(*level, facts->second)) fail(*fault);
}

void ShellPlayer::play(long events, int runLength) {
  while (events_ < events) {
    if (!run_ || inRun_ >= runLength) newRun();
    step();
  }
}

ShellPlayResult playThroughShell(const RandomPlayOptions& options) {
  namespace fs = std::filesystem;
  // Every input is saved with an fsync: a folder in memory keeps that cheap.
  std::error_code ec;
  fs::path base =
      fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  fs::path scratch = base / ("lockout-random-" + std::to_string(options.seed) + "-" +
                             std::to_string(std::hash<std::string>{}(fs::current_path().string())));
  ShellPlayResult result;
  std::string replay = "lockout-random --shell --seed " + std::to_string(options.seed) +
                       (options.level ? " --level " + std::to_string(options.level) : "") +
                       " --take-backs " + std::to_string(options.takeBackEvery) +
                       (options.habits ? " --habits" : "") + " --run " +
                       std::to_string(options.runLength);
  std::optional<ShellPlayer> player;
  try {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    player.emplace(scratch, options.walkthroughs, options.seed, options.level,
                   options.takeBackEvery, options.habits);
    player->play(options.events, options.runLength);
    std::string never;
    for (int n : options.level ? std::vector<int>{options.level} : registeredLevels())
      if (!player->wins().count(n)) never += " " + std::to_string(n);
    if (!never.empty())
      result.failure = "never won in " + std::to_string(player->runs()) + " runs: level" + never;
  } catch (const std::exception& e) {
    result.failure = std::string(e.what()) + "\n  replay: " + replay + " --events " +
                     std::to_string(player ? player->events() : 0);
  }
  if (player) {
    result.events = player->events();
    result.runs = player->runs();
    result.restarts = player->restarts();
    result.takeBacks = player->takeBacks();
    result.takeBacksPlayedOn = player->takeBacksPlayedOn();
    result.bubbles = player->met().bubbles;
    result.largeViews = player->met().largeViews;
    result.notebooks = player->met().notebooks;
    result.otherLanguage = player->met().otherLanguage;
    result.otherLanguageBubble = player->met().otherLanguageBubble;
    result.wins = player->wins();
  }
  player.reset();
  fs::remove_all(scratch, ec);
  return result;
}

}  // namespace lockout
