#include "app/random/TakeBack.h"

#include <exception>
#include <sstream>
#include <thread>

#include "app/random/RoomState.h"
#include "frame/Events.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/RoomState.h"
#include "frame/Scene.h"
#include "screens/Replay.h"

namespace lockout {

namespace {

// What a player does next, drawn from one stream for both games.
struct Draw {
  std::uint64_t state;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);  // splitmix64
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int below(int n) { return n > 0 ? static_cast<int>(next() % static_cast<std::uint64_t>(n)) : 0; }
};

struct Step {
  double waitMs = 0;
  Level::Input input;
};

std::string told(const Level::Input& in) {
  using K = Level::Input::Kind;
  std::ostringstream s;
  switch (in.kind) {
    case K::Press:
      s << "a press at " << in.at.x << "," << in.at.y;
      break;
    case K::Select:
      s << "selecting item " << in.a;
      break;
    case K::Deselect:
      s << "a deselect";
      break;
    case K::Combine:
      s << "combining items " << in.a << " and " << in.b;
      break;
    case K::FinishBubble:
      s << "finishing the bubble";
      break;
  }
  return s.str();
}

Point centreOf(const Clip* c) {
  return c ? c->hitArea().centre() : Point{480, 320};
}

// Mostly what reacts, the bar and back; now and then anywhere, the items
// held and the bubble.
Step choose(Level& level, Draw& draw) {
  using K = Level::Input::Kind;
  Step step;
  int wait = draw.below(10);
  step.waitMs = wait < 6 ? 0 : wait < 9 ? draw.below(600) : draw.below(3000);
  const auto& items = level.inventory();
  auto anyItem = [&] {
    return items.empty() ? 1
                         : items[static_cast<size_t>(draw.below(static_cast<int>(items.size())))];
  };
  int roll = draw.below(100);
  if (roll < 50) {
    auto pieces = level.hotspots();
    if (!pieces.empty())
      step.input = {
          K::Press,
          centreOf(pieces[static_cast<size_t>(draw.below(static_cast<int>(pieces.size())))])};
    else
      step.input = {K::Press, {480, 320}};
  } else if (roll < 64) {
    Clip* slot = level.ui.child("slot" + std::to_string(1 + draw.below(LevelUi::kSlots)));
    step.input = {K::Press, centreOf(slot)};
  } else if (roll < 70) {
    step.input = {K::Press, centreOf(level.ui.child("back"))};
  } else if (roll < 74) {
    step.input = {K::Press, LevelUi::bigItemPanel().centre()};
  } else if (roll < 82) {
    step.input = {K::Press,
                  {static_cast<double>(draw.below(960)), static_cast<double>(draw.below(640))}};
  } else if (roll < 89) {
    step.input = {K::Select, {}, anyItem()};
  } else if (roll < 94) {
    step.input = {K::Combine, {}, anyItem(), anyItem()};
  } else if (roll < 96) {
    step.input = {K::Deselect};
  } else {
    step.input = {K::FinishBubble};
  }
  return step;
}

// One of the two attempts, played again in a game of its own.
struct Replayed {
  Game game;
  Level* level = nullptr;
  std::vector<std::string> trace;

  static GameOptions options(const TakeBack& t, std::shared_ptr<AssetShelf> shelf) {
    GameOptions o;
    o.shelf = std::move(shelf);
    o.phoneLayout = t.phone;
    o.language = t.language;
    o.wallClock = [] { return std::int64_t{1'700'000'000'000}; };
    return o;
  }
  Replayed(const TakeBack& t, std::size_t count, std::shared_ptr<AssetShelf> shelf)
      : game(options(t, std::move(shelf))) {
    level = &game.openLevel(t.level);
    game.replaying = true;
    replayInputs(*level, t.played, count);
    game.replaying = false;
    game.listen([this](const Event& e) { trace.push_back(traceLine(e)); });
  }
};

std::optional<std::string> compare(const TakeBack& t, std::uint64_t seed, int inputs,
                                   std::shared_ptr<AssetShelf> shelf) {
  std::ostringstream where;
  where << "level " << t.level << (t.phone ? " (phone)" : "") << ", an attempt of "
        << t.played.size() << " inputs taken back to " << t.kept << ": ";
  // One game at a time in a thread: the whole attempt plays first and
  // chooses the inputs, the kept one then takes the same.
  std::vector<Step> steps;
  std::vector<std::vector<std::string>> traces, states;
  std::vector<RoomKey> keys;
  RoomKey wholeAtStart;
  {
    Replayed whole(t, t.played.size(), shelf);
    wholeAtStart = playerKey(*whole.level);
    Draw draw{seed};
    for (int i = 0; i < inputs && !whole.level->won(); ++i) {
      steps.push_back(choose(*whole.level, draw));
      whole.game.clock().advance(steps.back().waitMs);
      whole.level->apply(steps.back().input);
      traces.push_back(std::exchange(whole.trace, {}));
      keys.push_back(playerKey(*whole.level));
      states.push_back(roomState(*whole.level));
    }
  }
  Replayed kept(t, t.kept, shelf);
  if (playerKey(*kept.level) != wholeAtStart)
    return where.str() + "the kept attempt plays again to another state than the whole one";
  for (size_t i = 0; i < steps.size(); ++i) {
    kept.game.clock().advance(steps[i].waitMs);
    kept.level->apply(steps[i].input);
    std::string after =
        "after " + std::to_string(i + 1) + " more inputs (the last " + told(steps[i].input) + "), ";
    if (auto d = firstDifference(traces[i], kept.trace))
      return where.str() + after + "the kept attempt tells otherwise: " + *d;
    kept.trace.clear();
    if (auto d = firstDifference(states[i], roomState(*kept.level)))
      return where.str() + after + "the rooms differ: " + *d;
    if (playerKey(*kept.level) != keys[i]) return where.str() + after + "their keys differ";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> playBothOn(const TakeBack& takeBack, std::uint64_t seed, int inputs,
                                      std::shared_ptr<AssetShelf> shelf) {
  std::optional<std::string> result;
  std::exception_ptr thrown;
  std::thread([&] {
    try {
      result = compare(takeBack, seed, inputs, shelf);
    } catch (...) {
      thrown = std::current_exception();
    }
  }).join();
  if (thrown) std::rethrow_exception(thrown);
  return result;
}

}  // namespace lockout
