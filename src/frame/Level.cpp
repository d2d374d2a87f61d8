#include "frame/Level.h"

#include <algorithm>
#include <cmath>

#include "display/ArtError.h"
#include "display/HitTest.h"
#include "display/TapAreas.h"
#include "frame/Game.h"
#include "frame/PressWatch.h"
#include "frame/Scene.h"

namespace lockout {

SceneFactory picture() {
  return [] { return std::make_unique<PictureScene>(); };
}

Level::Level(const LevelDef& def, Game& game)
    : LevelUiHolder{std::make_shared<LevelUi>(*this, game.art(LevelUi::artFile(game.phoneLayout())),
                                              game.phoneLayout())},
      Clip("level"),
      ui(*uiClip),
      game_(game),
      number_(def.number) {
  game_.clock().follow(clock_);
  const std::string prefix = "scene" + std::to_string(number_);
  for (size_t i = 0; i < def.scenes.size(); ++i) {
    std::unique_ptr<Scene> made = def.scenes[i]();
    std::shared_ptr<Scene> scene(std::move(made));
    scene->setName(prefix + "_" + std::to_string(i + 1));
    scene->index_ = static_cast<int>(i);
    scene->lenient_ = def.lenient;
    auto doc = game.art(prefix + "/" + scene->name() + ".svg");
    doc->instantiate(*scene, doc);
    scene->art = doc;
    scene->setVisible(false);
    scenes_.push_back(scene.get());
    addChild(std::move(scene));
  }
  addChild(uiClip);
  // Handlers edit scenes never shown, so every scene is set up before any press.
  for (Scene* s : scenes_) {
    s->lvl = this;
    s->setup();
  }
  notebook_ = std::make_unique<Notebook>(*this);
}

Level::~Level() {
  game_.clock().unfollow(clock_);
}

// On a phone a small piece takes taps over a thumb's square where nothing
// crowds it: measured again as the room changes (a handler attached or
// taken away, a tile turned, a piece shown).
void Level::fitTaps() {
  if (game_.phoneLayout()) widenScenePieces(current(), Game::kPieceThumbUnits);
}

void Level::callLater(double delayMs, std::function<void()> fn) {
  clock_.callLater(delayMs, std::move(fn));
}

bool Level::timersPending() const {
  return !clock_.idle();
}

void Level::start() {
  showScene(0);
  ui.flushTipsNum();
  ui.showSound(false);
  notebook_->look();
}

const Texts& Level::texts() const {
  return game_.texts("level" + std::to_string(number_));
}

void Level::showScene(int index) {
  Scene& next = returnScene(index);
  scenes_.at(static_cast<size_t>(current_))->setVisible(false);
  next.setVisible(true);
  current_ = index;
  backScene = 0;
  fitTaps();
  ui.refresh();
  game_.emit({Event::Kind::SceneShown, index, {}});
}

Scene& Level::returnScene(int index) {
  if (index < 0 || index >= sceneCount())
    throw std::out_of_range("level " + std::to_string(number_) + " has no scene index " +
                            std::to_string(index));
  return *scenes_[static_cast<size_t>(index)];
}

void Level::addItem(int item) {
  items_.push_back(item);
  gained_.insert(item);
  ui.refresh();
  game_.emit({Event::Kind::ItemAdded, item, {}});
}

void Level::removeAt(size_t index) {
  int item = items_.at(index);
  items_.erase(items_.begin() + static_cast<long>(index));
  if (selectedIndex_ == static_cast<int>(index)) {
    selectedIndex_ = -1;
  } else if (selectedIndex_ > static_cast<int>(index)) {
    --selectedIndex_;
  }
  selected_.item = selectedIndex_ < 0 ? 0 : items_[static_cast<size_t>(selectedIndex_)];
  ui.refresh();
  game_.emit({Event::Kind::ItemRemoved, item, {}});
}

void Level::removeSelectedItem() {
  if (selectedIndex_ < 0) return;
  removeAt(static_cast<size_t>(selectedIndex_));
}

void Level::addItemCombination(int a, int b, int c, std::function<void()> then) {
  combinations_.push_back({a, b, c, std::move(then)});
}

const Level::Combination* Level::findCombination(int a, int b) const {
  for (const auto& k : combinations_)
    if ((k.a == a && k.b == b) || (k.a == b && k.b == a)) return &k;
  return nullptr;
}

void Level::showBubble(int number, std::vector<std::string> lines, std::function<void()> done) {
  ui.queueBubble(number, std::move(lines), std::move(done));
}

void Level::playSound(std::string_view cue) {
  game_.emit({Event::Kind::Sound, 0, std::string(cue)});
}

void Level::passAnswer(int step) {
  answers_.insert(step);
  game_.emit({Event::Kind::Answer, step, {}});
}

void Level::win() {
  won_ = true;
  game_.emit({Event::Kind::Win, 0, {}});
}

void Level::leaveThrough(int index, std::string_view exit) {
  showScene(index);
  Scene& there = current();
  if (!there.pressable(exit)) return;
  Clip& piece = there.piece(exit);
  game_.emit({Event::Kind::Hit, 0, piece.name()});
  piece.dispatchPress();
}

bool Level::apply(const Input& input) {
  using K = Input::Kind;
  switch (input.kind) {
    case K::Press:
      if (!std::isfinite(input.at.x) || !std::isfinite(input.at.y)) return false;
      press(input.at);
      return true;
    case K::Select:
      return select(input.a);
    case K::Deselect:
      deselect();
      return true;
    case K::Combine:
      return combine(input.a, input.b);
    case K::FinishBubble:
      return finishBubble();
  }
  return false;
}

void Level::press(Point at) {
  // What is told to the shell (and kept) is a point the game can take again.
  auto p = pressable(at);
  if (won_ || !p) return;
  InputInProgress busy(*this);
  told({Input::Kind::Press, *p});
  const bool nothingHappened = handlePress(*p);
  fitTaps();
  ui.noteTap(*p, nothingHappened);
  if (nothingHappened) game_.emit({Event::Kind::NothingHappens, 0, {}});
  done();
}

bool Level::finishBubble() {
  if (won_ || !ui.bubbleOnShow()) return false;
  InputInProgress busy(*this);
  told({Input::Kind::FinishBubble});
  ui.finishBubble();
  done();
  return true;
}

bool Level::handlePress(Point p) {
  // A bubble that came while the large view was open lies beneath it.
  if (ui.bigItemOnShow() && ui.bubbleOnShow()) {
    ui.closeBigItem();
    return false;
  }
  if (ui.bubbleOnShow()) {
    ui.advanceBubble();
    return false;
  }
  Clip* hit = hitTest(*this, p);
  if (ui.bigItemOnShow() && ui.isBigItemControl(hit)) {
    hit->dispatchPress();
    return false;
  }
  // The held item's large view never swallows a tap: a tap on the view
  // closes it, a tap on the bar's items is left to the bar, and any other
  // tap closes it and goes on where it landed. The selection stays.
  if (ui.bigItemOnShow() && (ui.bigItemPanel().contains(p) || !ui.isPlace(hit))) {
    ui.closeBigItem();
    if (ui.bigItemPanel().contains(p)) return false;
  }
  if (hit && childOf(ui, hit)) {
    hit->dispatchPress();
    return false;
  }
  Scene& scene = current();
  Clip* piece = childOf(scene, hit);
  game_.emit({Event::Kind::Hit, 0, piece ? piece->name() : std::string()});
  if (!hit) return false;
  // Only a piece that reacts can answer "nothing happens"; elsewhere the
  // ripple alone tells the player the tap was seen.
  if (!piece || !hit->hasPressHandler() || !game_.answersTaps || game_.replaying) {
    hit->dispatchPress();
    return false;
  }
  PressWatch watch(*this);
  hit->dispatchPress();
  return watch.changedNothing();
}

void Level::pressBack() {
  if (won_ || ui.bubbleOnShow() || current_ == 0) return;
  showScene(backScene);
}

bool Level::select(int item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (won_ || it == items_.end()) return false;
  InputInProgress busy(*this);
  told({Input::Kind::Select, {}, item});
  selectSlot(static_cast<int>(it - items_.begin()));
  done();
  return true;
}

void Level::selectSlot(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  selectedIndex_ = index;
  selected_.item = items_[static_cast<size_t>(index)];
  ui.refresh();
}

void Level::deselect() {
  if (won_) return;
  InputInProgress busy(*this);
  told({Input::Kind::Deselect});
  doDeselect();
  done();
}

void Level::letGo() {
  if (!won_) doDeselect();
}

void Level::doDeselect() {
  ui.closeBigItem();
  selectedIndex_ = -1;
  selected_.item = 0;
  ui.refresh();
}

bool Level::held(int a, int b) const {
  auto first = std::find(items_.begin(), items_.end(), a);
  if (first == items_.end()) return false;
  auto second =
      a == b ? std::find(first + 1, items_.end(), b) : std::find(items_.begin(), items_.end(), b);
  return second != items_.end();
}

bool Level::combine(int a, int b) {
  if (won_ || !held(a, b)) return false;
  InputInProgress busy(*this);
  told({Input::Kind::Combine, {}, a, b});
  doCombine(a, b);
  done();
  return true;
}

void Level::doCombine(int a, int b) {
  doDeselect();
  const Combination* k = findCombination(a, b);
  if (!k) return;
  // The two items leave in the order the level registered them.
  for (int item : {k->a, k->b})
    removeAt(static_cast<size_t>(std::find(items_.begin(), items_.end(), item) - items_.begin()));
  addItem(k->c);
  if (k->then) {
    auto then = k->then;  // the callback may register or change combinations
    then();
  }
}

void Level::showHotspots() {
  // The outlines are a moment of the screen, not of the room: a resumed
  // attempt that replays a press on the finder shows only the room.
  if (game_.replaying) return;
  constexpr double kShownMs = 2000;
  hotspotsUntil_ = game_.clock().now() + static_cast<std::int64_t>(kShownMs * 1000);
  // Nothing to do when it ends but let the front end redraw.
  callLater(kShownMs, [] {});
}

bool Level::hotspotsShown() const {
  return game_.clock().now() < hotspotsUntil_;
}

Clip* Level::reacting(Point p) {
  Clip* hit = hitTest(*this, p);
  return hit && hit->hasPressHandler() ? childOf(current(), hit) : nullptr;
}

std::vector<Clip*> Level::hotspots() {
  // A piece counts when a tap somewhere on it reaches its handler: its
  // centre first, then a grid over its hit area (a handle drawn over its
  // middle leaves the rest of it live).
  constexpr int kGrid = 5;
  std::vector<Clip*> out;
  for (const auto& c : current().children()) {
    if (!c->visible() || !c->takesPresses() || !c->hasPressHandler() || c->hitArea().empty())
      continue;
    const Rect a = c->hitArea();
    bool reached = reacting(a.centre()) == c.get();
    for (int i = 0; i < kGrid * kGrid && !reached; ++i)
      reached = reacting({a.x0 + a.width() * (i % kGrid + 0.5) / kGrid,
                          a.y0 + a.height() * (i / kGrid + 0.5) / kGrid}) == c.get();
    if (reached) out.push_back(c.get());
  }
  return out;
}

void Level::pressSlot(int index) {
  if (won_) return;
  if (index < 0 || index >= static_cast<int>(items_.size())) {
    doDeselect();  // an empty place: the hand is empty too
    return;
  }
  // The held item tapped again: shown large, or let go when it already is.
  if (selectedIndex_ == index) {
    if (ui.bigItemOnShow() || !ui.showBigItem(items_[static_cast<size_t>(index)])) doDeselect();
    return;
  }
  ui.closeBigItem();
  if (selectedIndex_ >= 0) {
    int a = items_[static_cast<size_t>(selectedIndex_)], b = items_[static_cast<size_t>(index)];
    if (findCombination(a, b)) {
      doCombine(a, b);
      return;
    }
  }
  selectSlot(index);
}

}  // namespace lockout
