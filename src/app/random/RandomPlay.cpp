/*
 * Plays rooms with seeded random actions and stops at the first broken rule. levelFacts gathers
 * what a room may give and how many answer steps it has; step() draws an action, act() applies it,
 * and check() holds the resulting level against those facts through roomFault. Events that arrive
 * during an action are judged by the listener, which only notes a fault for check() to raise
 * afterwards. playAtRandom runs one player per level and turns a failure into a message with a
 * replay command.
 */
#include "app/random/RandomPlay.h"

#include <algorithm>
#include <exception>
#include <sstream>

#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/LevelRegistry.h"
#include "frame/Scene.h"

namespace lockout {

// The item sheet and the item table are read separately and must name the same items; a difference
// either way throws, as does a level without a table row or without hints.
LevelFacts levelFacts(Game& game, int level) {
  LevelFacts f;
  f.number = level;
  const std::string sheet = "items/level" + std::to_string(level) + ".svg";
  for (const auto& e : game.art(sheet)->elements()) {
    if (e.id.rfind("item", 0) != 0) continue;
    try {
      size_t used = 0;
      int id = std::stoi(e.id.substr(4), &used);
      // The digits must fill the rest of the id: "item12" gives 12, but "item5b" stops after one
      // of two characters and is passed over. An id without a number makes stoi throw and is
      // skipped too.
      if (used == e.id.size() - 4) f.sheetItems.insert(id);
    } catch (const std::exception&) {
    }
  }
  auto limits = itemLimits().find(level);
  if (limits == itemLimits().end())
    throw std::runtime_error("level " + std::to_string(level) +
                             " has no row in the table of items");
  f.limits = limits->second;
  // Starts from the limits and is overwritten where itemGifts has a row: level 12 lets one copy of
  // item 3 be held but gives it 2 times.
  f.gives = f.limits;
  if (auto again = itemGifts().find(level); again != itemGifts().end())
    for (auto [id, n] : again->second) f.gives[id] = n;
  for (auto [id, n] : f.limits)
    if (!f.sheetItems.count(id))
      throw std::runtime_error(sheet + " draws no item" + std::to_string(id) + ", which level " +
                               std::to_string(level) + " gives");
  for (int id : f.sheetItems)
    if (!f.limits.count(id))
      throw std::runtime_error(sheet + " draws item" + std::to_string(id) + ", which level " +
                               std::to_string(level) + " never gives");
  f.steps = game.texts("level" + std::to_string(level)).hintCount(1);
  if (f.steps <= 0)
    throw std::runtime_error("level " + std::to_string(level) +
                             " has no hints, so no answer steps");
  return f;
}

RandomPlayer::RandomPlayer(Game& game, int level, std::uint64_t seed)
    : game_(game), facts_(levelFacts(game, level)) {
  begin(seed);
}

// Plays the given definition, not the registered level. The facts come from the caller without
// levelFacts' cross-checks, so each item in `sheetItems` must have an entry in `limits`, or
// roomFault's lookup throws.
RandomPlayer::RandomPlayer(Game& game, LevelDef def, LevelFacts facts, std::uint64_t seed)
    : game_(game), facts_(std::move(facts)), def_(std::move(def)) {
  begin(seed);
}

void RandomPlayer::begin(std::uint64_t seed) {
  // One stream per level, so that a level can be replayed alone.
  state_ = seed ^ (0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(facts_.number + 1));
  listener_ = game_.listen([this](const Event& e) {
    ++emitted_;
    // Only the first fault is kept until check() takes it. It is noted, not thrown, because this
    // runs inside the game's own call.
    if (wonBefore_ && !eventFault_)
      eventFault_ = "the room still answers after its win: " + traceLine(e);
    if (e.kind == Event::Kind::Win) sawWin_ = true;
    if (e.kind == Event::Kind::Answer && (e.number < 0 || e.number >= facts_.steps) && !eventFault_)
      eventFault_ = "answer step " + std::to_string(e.number) + " lies outside 0.." +
                    std::to_string(facts_.steps - 1);
  });
  try {
    restart();
  } catch (...) {
    game_.unlisten(listener_);  // no destructor runs for a player never made
    throw;
  }
}

RandomPlayer::~RandomPlayer() {
  game_.unlisten(listener_);
}

bool RandomPlayer::won() const {
  Level* l = game_.level();
  return l && l->won();
}

void RandomPlayer::restart() {
  // Cleared before the level opens; otherwise events sent while opening would count as answers
  // after the last run's win.
  wonBefore_ = false;
  sawWin_ = false;
  inRun_ = 0;
  ++runs_;
  try {
    if (def_)
      game_.openLevel(*def_);
    else
      game_.openLevel(facts_.number);
  } catch (const std::exception& e) {
    fail(std::string("the room does not open: ") + e.what());
  }
  // A fresh room is checked too, so one that opens in a bad state is reported before any action.
  check();
}

// The mixing below never feeds back into `state_`, so the nth draw depends only on seed, level and
// n. An added or dropped draw shifts all later ones and changes what a seed replays.
std::uint64_t RandomPlayer::next() {
  // splitmix64: small, fast, and the same on every platform.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Always throws, and callers count on it: check() uses the level right after the call that rejects
// a null one. A message starts like "level 3, event 120 (20 into run 2), after a deselect: ".
void RandomPlayer::fail(const std::string& why) {
  std::ostringstream s;
  s << "level " << facts_.number << ", event " << events_ << " (" << inRun_ << " into run " << runs_
    << ")";
  if (!lastAction_.empty()) s << ", after " << lastAction_;
  s << ": " << why;
  throw Fault(s.str());
}

// `events` is a total over all runs. A run is restarted after `runLength` events, but once the
// room is won only the 40 further events count, which test that it stays silent: a win seen at
// event 70 of a run restarts it at 110.
void RandomPlayer::play(long events, int runLength) {
  constexpr int kAfterWin = 40;
  long wonAt = -1;
  while (events_ < events) {
    if (won() && wonAt < 0) wonAt = inRun_;
    if (wonAt >= 0 ? inRun_ - wonAt >= kAfterWin : inRun_ >= runLength) {
      wonAt = -1;
      restart();
    }
    step();
  }
}

void RandomPlayer::step() {
  ++events_;
  ++inRun_;
  // Taken before the action, so the events of the winning action itself are allowed and silence is
  // demanded from the next one on.
  wonBefore_ = won();
  emitted_ = 0;
  sawWin_ = false;
  // How often each kind of event comes, out of 100, in the order of act():
  // presses on pieces are what move a room on, so they come most often.
  static constexpr int kWeights[] = {45, 15, 8, 8, 3, 7, 7, 7};
  // The weights add up to 100, so the walk ends inside the table. A roll of 50 loses 45, and the 5
  // left is below 15: kind 1.
  int roll = below(100), kind = 0;
  while (roll >= kWeights[kind]) roll -= kWeights[kind++];
  try {
    act(kind);
  } catch (const Fault&) {
    throw;
  } catch (const std::exception& e) {
    fail(std::string("the game threw: ") + e.what());
  } catch (...) {
    fail("the game threw something that is not an exception");
  }
  check();
}

void RandomPlayer::act(int kind) {
  Level& level = *game_.level();
  auto centreOf = [](const Clip& c) {
    Rect r = c.hitArea();
    // An empty hit area has no useful centre, so the press goes just off the stage.
    return r.empty() ? Point{-1, -1} : r.centre();
  };
  // The description is stored before the press, so that a throw from the game is reported with the
  // action that caused it.
  auto pressAt = [&](Point p, const std::string& what) {
    std::ostringstream s;
    s << "a press at " << p.x << "," << p.y << what;
    lastAction_ = s.str();
    game_.press(p);
  };
  const auto& inv = level.inventory();
  switch (kind) {
    case 0: {  // the centre of a piece of the scene on show, mostly one that reacts
      const auto& pieces = level.current().children();
      if (pieces.empty()) return pressAt({480, 320}, "");
      const Clip* c = pieces[static_cast<size_t>(below(static_cast<int>(pieces.size())))].get();
      // Three times in four the choice is redrawn among visible pieces with a press handler;
      // otherwise, or when there are none, the first draw stands.
      if (below(4) != 0) {
        live_.clear();
        for (const auto& p : pieces)
          if (p->visible() && p->hasPressHandler()) live_.push_back(p.get());
        if (!live_.empty()) c = live_[static_cast<size_t>(below(static_cast<int>(live_.size())))];
      }
      return pressAt(centreOf(*c), " (" + c->name() + " of " + level.current().name() + ")");
    }
    case 1:  // anywhere on the stage, and a little beyond it
      // x runs from -20 to 979 and y from -20 to 659. The braces fix the order of the two draws, x
      // before y, which a replay needs.
      return pressAt({static_cast<double>(below(1000) - 20), static_cast<double>(below(680) - 20)},
                     "");
    case 2: {  // the overlay: the bar, the back control, the buttons
      const auto& parts = level.ui.children();
      if (parts.empty()) return;
      const Clip& c = *parts[static_cast<size_t>(below(static_cast<int>(parts.size())))];
      return pressAt(centreOf(c), " (" + c.name() + " of the overlay)");
    }
    case 3:
      lastAction_ = "the back control";
      return level.pressBack();
    case 4:
      lastAction_ = "a deselect";
      return level.deselect();
    case 5: {  // a held item, now and then one that is not held
      // One time in eight, or with an empty inventory, the id is any from 0 to 13. What select
      // returns is ignored, since a refusal is no fault.
      int id = inv.empty() || below(8) == 0
                   ? below(14)
                   : inv[static_cast<size_t>(below(static_cast<int>(inv.size())))];
      lastAction_ = "selecting item " + std::to_string(id);
      level.select(id);
      return;
    }
    case 6: {  // two held items, now and then ids not held
      auto pick = [&] {
        return inv.empty() || below(8) == 0
                   ? below(14)
                   : inv[static_cast<size_t>(below(static_cast<int>(inv.size())))];
      };
      // Separate initialisers draw `a` before `b`. As two arguments of one call the order would be
      // the compiler's choice, and a seed could replay differently. Both may be the same item.
      int a = pick(), b = pick();
      lastAction_ = "combining items " + std::to_string(a) + " and " + std::to_string(b);
      level.combine(a, b);
      return;
    }
    default: {  // time passes, or the bubble on show is read to its end
      if (below(2) == 0) {
        lastAction_ = "finishing the bubble";
        level.finishBubble();
      } else {
        // One wait in four may last up to 69,999 ms, the others stay below 600.
        double ms = below(4) == 0 ? below(70000) : below(600);
        lastAction_ = "waiting " + std::to_string(static_cast<long>(ms)) + " ms";
        game_.clock().advance(ms);
      }
    }
  }
}

void RandomPlayer::check() {
  // The exchange empties the note before fail() throws, so the same fault is not raised again by a
  // later check.
  if (eventFault_) fail(*std::exchange(eventFault_, std::nullopt));
  if (wonBefore_ && emitted_ > 0) fail("the room still answers after its win");
  Level* level = game_.level();
  if (!level) fail("no room is open");
  if (level->number() != facts_.number)
    fail("another room is open: " + std::to_string(level->number()));
  if (sawWin_ && !wonBefore_) ++wins_;

  if (auto fault = roomFault(*level, facts_)) fail(*fault);
}

// Returns the first broken rule, or nothing. Indexes are tested before they are used, so the order
// of the checks matters.
std::optional<std::string> roomFault(Level& level, const LevelFacts& facts) {
  // The inventory holds only what the room gives, and no more of it.
  std::map<int, int> held;
  for (int id : level.inventory()) {
    if (!facts.sheetItems.count(id))
      return "item " + std::to_string(id) + " is held, but the item sheet has none";
    int n = ++held[id];
    if (n > facts.limits.at(id))
      return std::to_string(n) + " copies of item " + std::to_string(id) +
             " are held; the room gives " + std::to_string(facts.limits.at(id));
  }
  // Place -1 means nothing is selected, and the selected item must then be below 1; any other
  // place must hold that very item.
  int place = level.selectedPlace();
  if (place < -1 || place >= static_cast<int>(level.inventory().size()))
    return "the selection points at inventory place " + std::to_string(place);
  int selected = level.selectedItem().item;
  if (place >= 0 ? selected != level.inventory()[static_cast<size_t>(place)] : selected >= 1)
    return "the selected item " + std::to_string(selected) + " is not the one in place " +
           std::to_string(place);

  for (int step : level.answers())
    if (step < 0 || step >= facts.steps)
      return "answer step " + std::to_string(step) + " was recorded";

  // The scene on show exists, and it alone is on show.
  int current = level.currentIndex();
  if (current < 0 || current >= level.sceneCount())
    return "scene index " + std::to_string(current) + " is on show";
  for (int i = 0; i < level.sceneCount(); ++i)
    if (static_cast<const Clip&>(level.returnScene(i)).visible() != (i == current))
      return "scene index " + std::to_string(i) +
             (i == current ? " is on show but hidden"
                           : " is shown beside scene index " + std::to_string(current));
  if (level.backScene < 0 || level.backScene >= level.sceneCount())
    return "the back control leads to scene index " + std::to_string(level.backScene);
  return std::nullopt;
}

RandomPlayResult playAtRandom(Game& game, const RandomPlayOptions& options) {
  RandomPlayResult result;
  // Level 0 stands for all registered levels.
  std::vector<int> levels = options.level ? std::vector<int>{options.level} : registeredLevels();
  for (int n : levels) {
    // Kept outside the try so that its event count is still there after a throw. It is empty when
    // the constructor itself failed, and the replay line then says 0 events.
    std::optional<RandomPlayer> player;
    try {
      player.emplace(game, n, options.seed);
      player->play(options.events, options.runLength);
    } catch (const std::exception& e) {
      // The count includes the failing event, because step() counts before it acts.
      result.failure = std::string(e.what()) + "\n  replay: lockout-random --seed " +
                       std::to_string(options.seed) + " --level " + std::to_string(n) +
                       " --events " + std::to_string(player ? player->events() : 0);
    }
    if (player) {
      // A level that failed still adds its share to the totals before the loop ends.
      result.events += player->events();
      result.runs += player->runs();
      result.wins += player->wins();
    }
    if (result.failure) break;
  }
  return result;
}

}  // namespace lockout
