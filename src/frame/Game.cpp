#include "frame/Game.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "display/HitTest.h"
#include "display/TapAreas.h"
#include "frame/Level.h"
#include "frame/LevelRegistry.h"

namespace lockout {

namespace {
// The one global of the game: the Game that is running. One a thread, so
// that the tools that explore a room can run a game on each core.
thread_local Game* running = nullptr;
}  // namespace

Game::Game(GameOptions options)
    : language(options.language),
      mySO(options.store ? std::move(options.store) : std::make_unique<MemoryStoreBackend>()) {
  if (running) throw std::logic_error("a Game is already running");
  running = this;
  phoneLayout_ = options.phoneLayout;
  wallClock_ = options.wallClock ? std::move(options.wallClock) : [] {
    return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count());
  };
  shelf_ = options.shelf ? std::move(options.shelf) : std::make_shared<AssetShelf>(options.assets);
  mySO.onFlush = [this] { emit({Event::Kind::Flush, 0, {}}); };
  // What the game and its shell keep; a file with none of them is not ours.
  // Each with the shape it must have; the shell checks its progress itself.
  using json = nlohmann::json;
  auto integer = [](const json& v, std::int64_t least, std::int64_t most) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(most);
    return v.is_number_integer() && v.get<std::int64_t>() >= least && v.get<std::int64_t>() <= most;
  };
  mySO.keys = {
      {"rated", [](const json& v) { return v.is_boolean(); }},
      {"sound", [](const json& v) { return v.is_boolean(); }},
      {"tipsNum", [=](const json& v) { return integer(v, 0, kMostTips); }},
      {"language", [=](const json& v) { return integer(v, INT32_MIN, INT32_MAX); }},
      {"progress", [](const json& v) { return v.is_object(); }},
      // At most the rewards the shell can owe, each due at a time in ms.
      {"rewardsDue",
       [=](const json& v) {
         return v.is_array() && v.size() <= static_cast<size_t>(kMostRewardsOwed) &&
                std::all_of(v.begin(), v.end(),
                            [&](const json& d) { return integer(d, 0, INT64_MAX); });
       }},
  };
  mySO.load();
  if (auto r = mySO.data.find("rated"); r != mySO.data.end() && r->is_boolean())
    rated = r->get<bool>();
  if (auto t = mySO.data.find("tipsNum"); t != mySO.data.end()) tipsNum = t->get<int>();
}

Game::~Game() {
  // Windows go first: a closing level may still talk to the game.
  while (!stage_.children().empty()) stage_.children().back()->removeFromParent();
  running = nullptr;
}

Game& Game::instance() {
  if (!running) throw std::logic_error("no Game is running");
  return *running;
}

bool Game::exists() {
  return running != nullptr;
}

Level* Game::level() const {
  return dynamic_cast<Level*>(child("level"));
}

Clip* Game::topWindow() const {
  return stage_.children().empty() ? nullptr : stage_.children().back().get();
}

Level& Game::openLevel(int number) {
  auto def = findLevel(number);
  if (!def) throw std::out_of_range("there is no level " + std::to_string(number));
  return openLevel(*def);
}

Level& Game::openLevel(const LevelDef& def) {
  closeLevel();
  auto level = std::make_shared<Level>(def, *this);
  emit({Event::Kind::LevelOpened, def.number, {}});
  Level& ref = *level;
  // The level goes beneath any window that is open above the running one.
  stage_.addChild(level);
  currentWindow = "level";
  ref.start();
  return ref;
}

void Game::closeLevel() {
  Level* l = level();
  if (!l) return;
  const int number = l->number();
  l->removeFromParent();
  Clip* top = topWindow();
  currentWindow = top ? top->name() : std::string();
  emit({Event::Kind::LevelClosed, number, {}});
}

Clip& Game::openWindow(ClipPtr window) {
  Clip& ref = stage_.addChild(std::move(window));
  if (phoneLayout_) widenTapAreas(ref, kThumbUnits);
  ++windowsOpened_;
  currentWindow = ref.name();
  emit({Event::Kind::WindowOpened, 0, ref.name()});
  return ref;
}

void Game::removeWindow() {
  Clip* top = topWindow();
  if (!top) return;
  top->removeFromParent();
  Clip* under = topWindow();
  currentWindow = under ? under->name() : std::string();
  emit({Event::Kind::WindowClosed, 0, {}});
}

void Game::playSound(std::string_view cue) {
  emit({Event::Kind::Sound, 0, std::string(cue)});
}

void Game::press(Point at) {
  Clip* top = topWindow();
  pressStart_.reset();
  auto p = pressable(at);
  if (!top || !p) return;
  // The window outlives the press, even when the press closes it (the
  // level's menu button, a notice's OK).
  ClipPtr hold = top->hold();
  pressStart_ = PressStart{windowsOpened_, top, hitTest(*top, *p)};
  if (auto* l = dynamic_cast<Level*>(top)) {
    l->press(*p);
    return;
  }
  if (Clip* hit = hitTest(*top, *p)) hit->dispatchPress();
}

void Game::release(Point at) {
  auto p = pressable(at);
  if (!pressStart_ || !p) return;
  PressStart start = *pressStart_;
  pressStart_.reset();
  Clip* top = topWindow();
  if (!top || !start.target || start.windowsOpened != windowsOpened_ || top != start.window ||
      hitTest(*top, *p) != start.target)
    return;
  click(*p);
}

void Game::click(Point at) {
  Clip* top = topWindow();
  auto p = pressable(at);
  if (!top || !p || dynamic_cast<Level*>(top)) return;
  ClipPtr hold = top->hold();
  if (Clip* hit = hitTest(*top, *p)) hit->dispatchClick();
}

std::shared_ptr<const ArtDocument> Game::art(const std::string& relative) {
  return shelf_->art(relative);
}

const Texts& Game::texts(const std::string& name) {
  return shelf_->texts(name);
}

int Game::listen(Listener l) {
  listeners_.emplace_back(nextListener_, std::move(l));
  return nextListener_++;
}

void Game::unlisten(int id) {
  std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

void Game::emit(const Event& e) {
  ++emitted_;
  // By index: a listener may add another.
  for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i].second(e);
}

}  // namespace lockout

namespace lockout {

void Game::debugLog(const std::string& line) const {
  if (std::getenv("LOCKOUT_DEBUG")) std::cerr << "[lockout] " << line << "\n";
}

}  // namespace lockout
