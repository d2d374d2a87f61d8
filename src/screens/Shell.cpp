#include "screens/Shell.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "frame/Events.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/LevelRegistry.h"
#include "frame/Scene.h"
#include "screens/HintPicker.h"
#include "screens/HintWords.h"
#include "screens/NotebookWindow.h"
#include "screens/RateBox.h"
#include "screens/Replay.h"
#include "screens/Screen.h"

namespace lockout {

namespace {

double nowMs(Game& game) {
  return static_cast<double>(game.clock().now()) / 1000.0;
}

std::string minutesAndSeconds(double ms) {
  long s = std::lround(ms / 1000.0);
  std::string secs = std::to_string(s % 60);
  return std::to_string(s / 60) + ":" + (secs.size() < 2 ? "0" : "") + secs;
}

Screen* window(Game& game, const std::string& name) {
  return dynamic_cast<Screen*>(game.child(name));
}

}  // namespace

Shell::Shell(Game& game, std::unique_ptr<UsageReporter> usage)
    : game_(game), usage_(usage ? std::move(usage) : std::make_unique<LocalUsageLog>("")) {
  listener_ = game_.listen([this](const Event& e) { onEvent(e); });
}

Shell::~Shell() {
  game_.unlisten(listener_);
}

std::string Shell::text(const std::string& key) const {
  return game_.texts("shell").text(key, game_.language);
}

void Shell::start() {
  const auto& data = game_.mySO.data;
  if (auto l = data.find("language"); l != data.end() && l->is_number_integer())
    game_.language = l->get<int>();
  if (auto s = data.find("sound"); s != data.end() && s->is_boolean())
    game_.soundOn = s->get<bool>();
  if (!progress_.load(data)) {
    // What could be read is kept, and saved in place of the file as it was,
    // which is kept aside: the value refused is gone, not met again next time.
    progress_.save(game_.mySO.data);
    game_.mySO.setAside(StoreProblem::WrongShape);
    if (game_.mySO.trouble && game_.mySO.trouble->key.empty()) game_.mySO.trouble->key = "progress";
  }
  resumeRatingRewards(game_);
  usage_->report("start", std::to_string(progress_.wonCount()) + " won");
  openMenu();
  tellStoreTrouble();
}

// Told once, over the menu, in the player's language.
void Shell::tellStoreTrouble() {
  Store& store = game_.mySO;
  if (store.inUse()) {
    warnedStore_ = true;
    notice("notice.storeInUse");
  } else if (auto lock = store.lockProblem()) {
    warnedStore_ = true;
    std::string message = text(*lock == LockProblem::NotAFile ? "notice.storeLock.notAFile"
                                                              : "notice.storeLock.noAccess");
    if (auto at = message.find("{folder}"); at != std::string::npos)
      message.replace(at, 8, store.where());
    noticeText(message);
  }
  if (!store.trouble) return;
  static const char* const kWhy[] = {"notJson",  "truncated", "notUtf8",    "tooLarge", "tooDeep",
                                     "notAFile", "foreign",   "wrongShape", "badLog"};
  std::string message =
      text(std::string("notice.store.") + kWhy[static_cast<int>(store.trouble->problem)]);
  if (store.trouble->keptAs) {
    std::string kept = text("notice.store.keptAs");
    std::string name = std::filesystem::path(*store.trouble->keptAs).filename().string();
    if (auto at = kept.find("{file}"); at != std::string::npos) kept.replace(at, 6, name);
    message += " " + kept;
  } else {
    // Nothing is saved over it until it can be kept: said now, not again at each save.
    message += " " + text("notice.store.leftInPlace");
    warnedStore_ = true;
  }
  noticeText(message);
}

void Shell::save() {
  progress_.save(game_.mySO.data);
  if (!game_.mySO.flush()) toldSave();
}

void Shell::saveChange(const nlohmann::json& patch) {
  if (!game_.mySO.change(patch)) toldSave();
}

// A save that did not happen is said once; the game goes on without saving.
void Shell::toldSave() {
  if (warnedStore_) return;
  warnedStore_ = true;
  switch (game_.mySO.lastResult()) {
    case StoreResult::Full:
      return notice("notice.storageFull");
    case StoreResult::InUse:
      return notice("notice.storeInUse");
    case StoreResult::NoLock:
    case StoreResult::Held:
      warnedStore_ = false;
      return tellStoreTrouble();
    default:
      return notice("notice.cannotSave");
  }
}

void Shell::notice(const std::string& key) {
  noticeText(text(key));
}

void Shell::noticeText(const std::string& message) {
  auto screen = std::make_shared<Screen>(game_, "notice");
  screen->say("message", message);
  screen->button("ok", [this] { game_.removeWindow(); });
  game_.openWindow(screen);
}

// --- menu and level choice ---------------------------------------------------

void Shell::openMenu() {
  auto menu = std::make_shared<Screen>(game_, "menu");
  // Play goes straight into a room, the level choice one tap back under it:
  // the room left half done, or else the first room not yet escaped.
  menu->button("play", [this] {
    int room = roomToPlay();
    openLevels();
    if (room > 0) playLevel(room);
  });
  menu->button("levels", [this] { openLevels(); });
  menu->button("settings", [this] { openSettings(); });
  menu->button("sound", [this] { setSound(!game_.soundOn); });
  menu->part("sound").gotoFrame(game_.soundOn ? 1 : 2);
  game_.openWindow(menu);
}

int Shell::firstRoomNotWon() const {
  for (int n = 1; n <= kLastLevel; ++n)
    if (!progress_.won(n)) return progress_.unlocked(n) && findLevel(n) ? n : 0;
  return 0;
}

// Back to the room played last while it is in progress, else on to the first
// room not yet won.
int Shell::roomToPlay() const {
  int room = progress_.last;
  if (!progress_.inProgress(room) || !progress_.unlocked(room) || !findLevel(room))
    room = firstRoomNotWon();
  return room;
}

std::vector<int> Shell::artOrder() const {
  std::vector<int> order;
  auto add = [&order](int n) {
    if (n > 0 && findLevel(n) && std::find(order.begin(), order.end(), n) == order.end())
      order.push_back(n);
  };
  add(roomToPlay());
  for (int n = std::max(firstRoomNotWon(), 1); n <= kLastLevel; ++n) add(n);
  for (int n = 1; n <= kLastLevel; ++n) add(n);
  return order;
}

void Shell::openLevels() {
  auto levels = std::make_shared<Screen>(game_, "levels");
  for (int n = 1; n <= kLastLevel; ++n)
    levels->button("lv" + std::to_string(n), [this, n] {
      if (progress_.unlocked(n) && findLevel(n)) playLevel(n);
    });
  levels->button("back", [this] { game_.removeWindow(); });
  refreshLevels(*levels);
  game_.openWindow(levels);
}

// Frame 1 locked (or not built yet), 2 open, 3 won.
void Shell::refreshLevels(Screen& levels) {
  for (int n = 1; n <= kLastLevel; ++n) {
    Clip& b = levels.part("lv" + std::to_string(n));
    bool open = progress_.unlocked(n) && findLevel(n).has_value();
    b.gotoFrame(progress_.won(n) ? 3 : open ? 2 : 1);
    levels.part("lv" + std::to_string(n) + "busy").setVisible(open && progress_.inProgress(n));
  }
}

// --- a level -----------------------------------------------------------------

void Shell::playLevel(int number) {
  if (!findLevel(number)) return;  // no button asks for a room that is not built
  if (art_ && !art_->here(number)) return waitForArt(number);
  while (Clip* top = game_.topWindow()) {
    if (top->name() == "levels" || top->name() == "menu") break;
    if (top->name() == "level") {
      game_.closeLevel();
      continue;
    }
    game_.removeWindow();
  }
  Level& level = game_.openLevel(number);
  levelOpenedMs_ = nowMs(game_);
  carriedMs_ = 0;
  playing_ = number;
  progress_.last = number;
  pending_.reset();
  Attempt& attempt = progress_.rooms[number];
  startKeys(level);
  lastResume_.reset();
  const std::size_t all = attempt.inputs.size();
  if (all == 0) {
    bindLevel(level);
    save();
    usage_->report("level", std::to_string(number));
    return;
  }
  const std::size_t kept = resume(level, attempt);
  lastResume_ = Resumed{kept, all, kept == all && playerKey(level).hex() == attempt.check};
  if (kept == all) {
    tellResumed(level, all);
    bindLevel(level);
    save();
    usage_->report("level", std::to_string(number));
    return;
  }
  // The room has changed since its inputs were kept: it comes back as the
  // start of them that still plays alike left it, with the hints bought in
  // it, and the player is told how much that is.
  Level& shorter = game_.openLevel(number);
  levelOpenedMs_ = nowMs(game_);
  carriedMs_ = 0;
  attempt.inputs.resize(kept);
  startKeys(shorter);
  if (kept) {
    resume(shorter, attempt);
    tellResumed(shorter, kept);
  }
  attempt.check = playerKey(shorter).hex();
  bindLevel(shorter);
  save();
  if (kept == 0) return notice("notice.roomChanged");
  std::string message = text("notice.roomChangedKept");
  for (auto [name, value] : {std::pair{"{kept}", kept}, std::pair{"{all}", all}})
    if (auto at = message.find(name); at != std::string::npos)
      message.replace(at, std::string_view(name).size(), std::to_string(value));
  noticeText(message);
}

// The replay is told as one event, and the view it came back to.
void Shell::tellResumed(Level& level, std::size_t inputs) {
  game_.emit({Event::Kind::Resumed, static_cast<int>(inputs), {}});
  game_.emit({Event::Kind::SceneShown, level.currentIndex(), {}});
}

// The room's art is still on its way: a sign in the room's place until it
// comes, with a way back. A resumed room waits the same way, and is replayed
// once its art is here.
void Shell::waitForArt(int number) {
  if (Clip* top = game_.topWindow(); top && top->name() == "fetching") game_.removeWindow();
  waitingFor_ = number;
  auto wait = std::make_shared<Screen>(game_, "fetching");
  wait->button("back", [this] { stopWaiting(); });
  game_.openWindow(wait);
  art_->want(number);
}

void Shell::stopWaiting() {
  waitingFor_ = 0;
  if (Clip* top = game_.topWindow(); top && top->name() == "fetching") game_.removeWindow();
}

void Shell::artCame(int level) {
  if (level != waitingFor_ || !window(game_, "fetching")) return;
  waitingFor_ = 0;
  playLevel(level);  // takes the sign away with the windows above the level choice
}

void Shell::artFailed(int level) {
  Screen* wait = window(game_, "fetching");
  if (level != waitingFor_ || !wait) return;
  wait->say("message", text("fetching.offline"));
  wait->part("dots").setVisible(false);
}

void Shell::startKeys(Level& level) {
  keys_.clear();
  seen_.clear();
  keepKey(level);
}

void Shell::keepKey(Level& level) {
  std::optional<RoomKey> key;
  if (!level.timersPending()) key = playerKey(level);
  if (key) seen_[*key] = keys_.size();
  keys_.push_back(key);
}

void Shell::bindLevel(Level& level) {
  level.onInput = [this](const Level::Input& input) { record(input); };
  level.afterInput = [this] { afterInput(); };
  level.ui.onHint = [this] { openHints(); };
  level.ui.onNotebook = [this] { openNotebook(); };
  level.ui.onMenu = [this] { leaveLevel(); };
  // A resumed room's replay never turns the sound.
  level.ui.onSound = [this] {
    if (!replaying_) setSound(!game_.soundOn);
  };
}

// Plays the kept inputs again; the rooms are deterministic, so the level
// comes back as it was unless the room itself has changed since. Returns how
// many of them replayed alike: each told what it told when it was played,
// and none won the room. An input an earlier game kept without what it told
// counts as alike when it can be done, and learns what it tells now.
std::size_t Shell::resume(Level& level, Attempt& attempt) {
  replaying_ = game_.replaying = true;
  std::size_t alike = 0;
  try {
    alike = replayInputs(
        level, attempt.inputs, attempt.inputs.size(), [this](std::size_t) { beginTelling(); },
        [&](std::size_t n) {
          telling_ = false;
          std::string& was = attempt.inputs[n - 1].told;
          if (level.won() || (!was.empty() && was != told())) return false;
          if (was.empty()) was = told();
          keepKey(level);
          return true;
        });
  } catch (const std::exception& e) {
    game_.debugLog(std::string("replay failed: ") + e.what());
  }
  replaying_ = game_.replaying = false;
  telling_ = false;
  if (alike < attempt.inputs.size())
    game_.debugLog("replay: " + std::to_string(alike) + " of " +
                   std::to_string(attempt.inputs.size()) + " inputs played alike");
  double at = alike ? attempt.inputs[alike - 1].atMs : 0;
  carriedMs_ = std::max(at, attempt.ms);
  levelOpenedMs_ = nowMs(game_);
  level.ui.flushTipsNum();
  return alike;
}

// Only what the room does in answer to the input counts: the shell's own
// windows, the taps answered as "nothing happens" (not told in a replay)
// and the notebook's pages (which follow from what the room shows) are
// left out.
void Shell::beginTelling() {
  telling_ = true;
  told_ = 0xcbf29ce484222325ULL;
}

std::string Shell::told() const {
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(told_ ^ (told_ >> 32)));
  return buf;
}

void Shell::askRestart(int number) {
  auto confirm = std::make_shared<Screen>(game_, "confirm");
  std::string ask = text("confirm.restartRoom");
  if (auto at = ask.find("{room}"); at != std::string::npos)
    ask.replace(at, 6, "\u201c" + text("level." + std::to_string(number) + ".name") + "\u201d");
  confirm->say("message", ask);
  confirm->button("yes", [this, number] {
    game_.removeWindow();
    restartRoom(number);
  });
  confirm->button("no", [this] { game_.removeWindow(); });
  game_.openWindow(confirm);
}

// Only this room's attempt goes; the others, and what was won, stay.
void Shell::restartRoom(int number) {
  progress_.rooms.erase(number);
  if (playing_ == number && game_.level()) {
    playLevel(number);  // closes the hints, opens the room as new and saves
    return;
  }
  save();
  if (Screen* levels = window(game_, "levels")) refreshLevels(*levels);
}

void Shell::leaveLevel() {
  game_.closeLevel();
  playing_ = 0;
  // A room opened straight from the menu still leaves to the level choice.
  if (Screen* levels = window(game_, "levels"))
    refreshLevels(*levels);
  else
    openLevels();
}

bool Shell::back() {
  Clip* top = game_.topWindow();
  if (!top || top->name() == "menu") return false;
  if (top->name() == "level") {
    backInRoom(*game_.level());
  } else if (top->name() == "win") {
    leaveWin(0);
  } else if (top->name() == "fetching") {
    stopWaiting();
  } else if (auto* notebook = dynamic_cast<NotebookWindow*>(top)) {
    if (!notebook->back()) game_.removeWindow();  // a page shown large closes first
  } else if (top->name() == "ratebox") {
    // As its "later" button: the prompt closes unanswered.
    game_.playSound("click_ui");
    game_.removeWindow();
  } else {
    game_.removeWindow();  // levels, hints, settings, a notice
  }
  return true;
}

// Back in a room goes one step out, as the player's own taps would: the
// held item's large view closes, a close-up goes back to where its back
// control leads, and the hub leaves the room. A bubble on show keeps the
// player where it is.
void Shell::backInRoom(Level& level) {
  if (level.won() || level.ui.bubbleOnShow()) return;
  if (level.ui.bigItemOnShow()) return level.press(level.ui.bigItemPanel().centre());
  if (Clip* back = level.ui.child("back"); back && back->visible() && level.currentIndex() != 0)
    return level.press(back->hitArea().centre());
  leaveLevel();
}

void Shell::record(const Level::Input& input) {
  if (replaying_) return;
  pending_ = KeptInput{input, carriedMs_ + nowMs(game_) - levelOpenedMs_, {}};
  beginTelling();
}

void Shell::afterInput() {
  if (replaying_) return;
  telling_ = false;
  Level* level = game_.level();
  if (!level) return;
  if (justWon_) {
    justWon_ = false;
    finishLevel();
    return;
  }
  if (!pending_ || level->number() != playing_) return;
  // Back in a state the room had after `keep` inputs: those since are taken back.
  std::size_t kept = progress_.rooms[playing_].inputs.size();
  std::optional<RoomKey> key;
  if (!level->timersPending()) key = playerKey(*level);
  std::optional<KeptInput> input = std::exchange(pending_, std::nullopt);
  input->told = told();
  std::size_t keep = kept;
  if (auto again = key ? seen_.find(*key) : seen_.end(); again != seen_.end()) {
    keep = again->second;
    if (onTakeBack) {
      std::vector<KeptInput> played = progress_.rooms[playing_].inputs;
      played.push_back(*input);
      onTakeBack(played, keep);
    }
    input.reset();
    while (keys_.size() > keep + 1) {
      if (keys_.back()) seen_.erase(*keys_.back());
      keys_.pop_back();
    }
  } else {
    keys_.push_back(key);
    if (key) seen_[*key] = kept + 1;
  }
  std::string check = key ? key->hex() : playerKey(*level).hex();
  double ms = carriedMs_ + nowMs(game_) - levelOpenedMs_;
  saveChange(progress_.keepInput(playing_, keep, input, check, ms));
}

void Shell::onEvent(const Event& e) {
  using K = Event::Kind;
  if (telling_ && e.kind != K::NothingHappens && e.kind != K::Tips && e.kind != K::Flush &&
      e.kind != K::WindowOpened && e.kind != K::WindowClosed && e.kind != K::LevelOpened &&
      e.kind != K::Note && !(e.kind == K::Sound && e.name == "click_ui")) {
    auto fold = [this](std::uint64_t v) { told_ = (told_ ^ v) * 0x100000001b3ULL; };
    fold(static_cast<std::uint64_t>(e.kind) << 32 | static_cast<std::uint32_t>(e.number));
    for (unsigned char c : e.name) fold(c);
    fold(0xff);
  }
  if (e.kind == Event::Kind::Win && !replaying_) justWon_ = true;
  // One sound control on the screen: the settings' own, while they lie over
  // the menu, whose button would show through their shade.
  if (e.kind == Event::Kind::WindowOpened || e.kind == Event::Kind::WindowClosed)
    if (Screen* menu = window(game_, "menu"))
      menu->part("sound").setVisible(!window(game_, "settings"));
  // A tip that arrives (the rating's reward) shows at once in an open hints window.
  if (e.kind == Event::Kind::Tips)
    if (Screen* hints = window(game_, "hints"); hints && game_.level()) refreshHints(*hints);
}

void Shell::finishLevel() {
  Level& level = *game_.level();
  int number = level.number();
  double took = carriedMs_ + nowMs(game_) - levelOpenedMs_;
  bool first = progress_.markWon(number);
  if (first) {
    game_.tipsNum += 1;  // a first escape earns a tip
    game_.mySO.data["tipsNum"] = game_.tipsNum;
    level.ui.flushTipsNum();
  }
  progress_.rooms.erase(number);
  pending_.reset();
  save();
  usage_->report("win", std::to_string(number));
  // The escape is kept at once; the win screen waits a beat, so that the
  // player sees the exit open first. The call dies with the room.
  level.callLater(kWinBeatMs, [this, number, first, took] { openWin(number, first, took); });
}

void Shell::openWin(int number, bool first, double took) {
  auto win = std::make_shared<Screen>(game_, "win");
  bool last = number >= kLastLevel;
  win->say("title", text(last ? "win.finalTitle" : "win.escaped"));
  win->say("levelName", text("level." + std::to_string(number) + ".name"));
  win->say("time", text("win.timeTaken") + " " + minutesAndSeconds(took));
  win->say("message", text(last ? "win.finalMessage" : first ? "win.firstTip" : "win.again"));
  bool hasNext = !last && findLevel(number + 1).has_value();
  win->part("next").setVisible(hasNext);
  win->part("nextLabel").setVisible(hasNext);
  win->button("next", [this, number] { leaveWin(number + 1); });
  win->button("levels", [this] { leaveWin(0); });
  game_.openWindow(win);
  // Asked once the player has looked at the win and leaves it (never over
  // the tap that won), and only until the player has rated.
  rateAfterWin_ = !game_.rated && progress_.wonCount() % 3 == 0 && first;
}

void Shell::leaveWin(int next) {
  const bool rate = std::exchange(rateAfterWin_, false) && !game_.rated;
  if (next > 0) {
    playLevel(next);
  } else {
    if (Clip* top = game_.topWindow(); top && top->name() == "win") game_.removeWindow();
    leaveLevel();
  }
  if (rate) game_.openWindow(std::make_shared<RateBox>(game_));
}

// --- hints -------------------------------------------------------------------

void Shell::openHints() {
  if (!game_.level()) return;
  auto hints = std::make_shared<Screen>(game_, "hints");
  hints->button("buy", [this] { buyHint(); });
  hints->button("close", [this] { game_.removeWindow(); });
  hints->button("restart", [this] { askRestart(playing_); });
  refreshHints(*hints);
  game_.openWindow(hints);
}

void Shell::openNotebook() {
  if (Level* level = game_.level())
    game_.openWindow(std::make_shared<NotebookWindow>(game_, *level));
}

void Shell::refreshHints(Screen& hints) {
  Level& level = *game_.level();
  const Texts& texts = level.texts();
  auto step = stepToHint(level);
  hints.say("nudge", "");
  hints.say("answer", "");
  hints.say("tips", text("hints.tipsLeft") + " " + std::to_string(game_.tipsNum));
  // The label goes with its button, or it would linger on the panel.
  auto offer = [&hints](bool shown) {
    hints.part("buy").setVisible(shown);
    hints.part("buyLabel").setVisible(shown);
  };
  if (texts.hintCount(game_.language) == 0) {
    hints.say("nudge", text("hints.none"));
    return offer(false);
  }
  if (!step) {
    hints.say("nudge", text("hints.done"));
    return offer(false);
  }
  const auto& bought = progress_.rooms[level.number()].hints;
  int tiers = bought.count(*step) ? bought.at(*step) : 0;
  HintWords words =
      hintWords(texts, game_.texts("shell"), *step, tiers, sideStep(level, *step), game_.language);
  hints.say("nudge", words.nudge);
  hints.say("answer", answerBelow(hints.lines("nudge").size(), words.answer));
  offer(tiers < 2);
  hints.part("buy").gotoFrame(game_.tipsNum > 0 ? 1
                                                : 2);  // with no tip left, drawn as doing nothing
  hints.say("buyLabel", text(game_.tipsNum > 0 ? (tiers == 0 ? "hints.buyFirst" : "hints.buyAnswer")
                                               : "hints.noTips"));
}

void Shell::buyHint() {
  Level* level = game_.level();
  Screen* hints = window(game_, "hints");
  if (!level || !hints || game_.tipsNum <= 0) return;
  auto step = stepToHint(*level);
  if (!step) return;
  int& tiers = progress_.rooms[level->number()].hints[*step];
  if (tiers >= 2) return;
  tiers += 1;
  game_.tipsNum -= 1;
  game_.mySO.data["tipsNum"] = game_.tipsNum;
  save();
  level->ui.flushTipsNum();
  refreshHints(*hints);
}

// --- settings ----------------------------------------------------------------

void Shell::openSettings() {
  auto settings = std::make_shared<Screen>(game_, "settings");
  settings->button("english", [this] { setLanguage(1); });
  settings->button("chinese", [this] { setLanguage(2); });
  settings->button("sound", [this] { setSound(!game_.soundOn); });
  settings->button("close", [this] { game_.removeWindow(); });
  game_.openWindow(settings);
  setSound(game_.soundOn);
}

void Shell::setLanguage(int language) {
  game_.language = language;
  game_.mySO.data["language"] = language;
  save();
  // Every screen speaks the new language at once.
  for (const auto& w : game_.stage().children())
    if (auto* s = dynamic_cast<Screen*>(w.get())) s->refreshTexts();
  if (Screen* hints = window(game_, "hints")) refreshHints(*hints);
  // A sign whose art cannot come (its dots gone) still says why.
  if (Screen* wait = window(game_, "fetching"); wait && !wait->part("dots").visible())
    wait->say("message", text("fetching.offline"));
  if (Screen* settings = window(game_, "settings")) {
    settings->part("english").gotoFrame(language == 2 ? 1 : 2);
    settings->part("chinese").gotoFrame(language == 2 ? 2 : 1);
  }
}

void Shell::setSound(bool on) {
  const bool changed = on != game_.soundOn;
  game_.soundOn = on;
  game_.mySO.data["sound"] = on;
  if (Screen* settings = window(game_, "settings")) {
    settings->part("sound").gotoFrame(on ? 2 : 1);
    settings->part("english").gotoFrame(game_.language == 2 ? 1 : 2);
    settings->part("chinese").gotoFrame(game_.language == 2 ? 2 : 1);
  }
  if (Screen* menu = window(game_, "menu")) menu->part("sound").gotoFrame(on ? 1 : 2);
  if (Level* level = game_.level()) level->ui.showSound(changed);
  save();
}

}  // namespace lockout
