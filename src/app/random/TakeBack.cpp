/*
 * Looks for take-backs that change a room and tells the first difference. A seeking player drives
 * a game through the shell from a random point of the walkthrough; the shell's callback leaves a
 * TakeBack in `pending`, and the event loop plays it on after the step. A separate thread replays
 * the whole attempt first, recording steps, traces, keys and room states, then replays the kept
 * attempt against those records. Random choices come from seeded streams, so changing the order of
 * draws changes what a seed plays.
 */
#include "app/random/TakeBack.h"

#include <algorithm>
#include <exception>
#include <sstream>
#include <thread>

#include "app/play/Script.h"
#include "app/random/RoomState.h"
#include "frame/Events.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/RoomState.h"
#include "frame/Scene.h"
#include "screens/Replay.h"
#include "screens/Shell.h"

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
  // Nothing is drawn for n of zero or less, so the stream stays put; the 0 returned is no index
  // into an empty list.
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
  // Six waits in ten are zero, three are under 600 ms and one is under 3000 ms, so inputs can land
  // before or after timers.
  int wait = draw.below(10);
  step.waitMs = wait < 6 ? 0 : wait < 9 ? draw.below(600) : draw.below(3000);
  const auto& items = level.inventory();
  // With nothing held this names item 1 without a draw, so items the player lacks are tried too.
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
  // The listener set in the constructor holds `this`, so a Replayed must stay where it was built.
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
    // Listening starts after the replay: the two attempts differ in length, so the events of their
    // replays need not match.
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
    // First the inputs taken back, once more on both: were they idle, they
    // tell the same again. Then inputs at random.
    for (std::size_t i = t.kept; i < t.played.size(); ++i) {
      // The first input taken back follows at once. Later ones keep their old gap, held between 0
      // and `kReplayGapMs`: inputs at 1000 and 1400 ms give 400, if the limit allows it.
      double gap = i > t.kept ? t.played[i].atMs - t.played[i - 1].atMs : 0.0;
      steps.push_back({std::clamp(gap, 0.0, kReplayGapMs), t.played[i].input});
    }
    const std::size_t takenBack = steps.size();
    for (std::size_t i = 0; i < takenBack + static_cast<std::size_t>(inputs); ++i) {
      // A won room ends the list early. With three inputs taken back and a win on the second, i is
      // 2 here and the third, not applied, is cut off, so `steps` stays as long as the records.
      if (whole.level->won()) {
        steps.resize(i);
        break;
      }
      // The choice depends on the pieces and items present now, so it waits until the step before
      // has been applied.
      if (i >= takenBack) steps.push_back(choose(*whole.level, draw));
      whole.game.clock().advance(steps[i].waitMs);
      whole.level->apply(steps[i].input);
      // Leaving an empty trace behind gives each step only its own events, those of its wait
      // included.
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
    std::string after = "after " + std::to_string(i + 1) + " more inputs (the last " +
                        told(steps[i].input) +
                        (i < t.played.size() - t.kept ? ", one of those taken back" : "") + "), ";
    // Traces and room states are compared before keys because `firstDifference` can tell what
    // differs, a key only that something does.
    if (auto d = firstDifference(traces[i], kept.trace))
      return where.str() + after + "the kept attempt tells otherwise: " + *d;
    kept.trace.clear();
    if (auto d = firstDifference(states[i], roomState(*kept.level)))
      return where.str() + after + "the rooms differ: " + *d;
    if (playerKey(*kept.level) != keys[i]) return where.str() + after + "their keys differ";
  }
  return std::nullopt;
}

// One step of the seeking player: as `choose`, but back and the bubble far
// more often, so that the room keeps coming back to where it was.
void seekStep(Game& game, Draw& draw) {
  Level& level = *game.level();
  int roll = draw.below(100);
  // A roll of 35 to 41 with no bubble on show falls through to the clock branch, which then gets
  // 13 rolls in 100 instead of 6.
  if (roll < 25) {
    // A look and back: into what a piece leads to, through its bubbles,
    // and back out.
    auto pieces = level.hotspots();
    if (pieces.empty()) return;
    game.press(centreOf(pieces[static_cast<size_t>(draw.below(static_cast<int>(pieces.size())))]));
    // The press can close or replace the level, so its address is compared before `level` is used;
    // `finishBubble` returning false ends the loop.
    while (game.level() == &level && level.finishBubble()) {
    }
    if (Clip* back = level.ui.child("back"); back && back->visible() && game.level() == &level)
      game.press(back->hitArea().centre());
  } else if (roll < 35) {
    if (Clip* back = level.ui.child("back"); back && back->visible())
      game.press(back->hitArea().centre());
  } else if (roll < 42 && level.ui.bubbleOnShow()) {
    level.finishBubble();
  } else if (roll < 48) {
    game.clock().advance(draw.below(1500));
  } else {
    Step step = choose(level, draw);
    game.clock().advance(step.waitMs);
    level.apply(step.input);
  }
}

}  // namespace

std::optional<std::string> seekTakeBacks(int level, const std::vector<std::string>& walkthrough,
                                         std::uint64_t seed, int events,
                                         std::shared_ptr<AssetShelf> shelf) {
  Draw draw{seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(level)};
  GameOptions o;
  o.shelf = shelf;
  o.phoneLayout = seed % 2 == 1;
  o.wallClock = [] { return std::int64_t{1'700'000'000'000}; };
  Game game(std::move(o));
  Shell shell(game);
  shell.start();
  std::optional<TakeBack> pending;
  // Only notes the take-back, which the event loop picks up after its step; a second one before
  // then replaces the first.
  shell.onTakeBack = [&](const std::vector<KeptInput>& played, std::size_t kept) {
    pending = TakeBack{level, game.phoneLayout(), game.language, played, kept};
  };
  std::ostringstream trace;
  ScriptRunner runner(game, trace);
  runner.openLevel = [&shell](int number) { shell.playLevel(number); };
  // The cut stops short of the last line: 40 lines give 0 to 39 lines run. An empty walkthrough
  // gives 0.
  const int cut = draw.below(static_cast<int>(walkthrough.size()));
  for (int i = 0; i < cut; ++i) runner.run(walkthrough[static_cast<size_t>(i)]);
  if (!game.level()) shell.playLevel(level);
  const std::string where = "seed " + std::to_string(seed) + ", after " + std::to_string(cut) +
                            " lines of the walkthrough, ";
  for (int e = 0; e < events; ++e) {
    // A press on the overlay's buttons may have opened the hints or left
    // the room: back to it, as a player would (the room then resumes).
    while (game.currentWindow != "level" && shell.back()) {
    }
    // The last step may have left the room. Reopened through the shell, it must come back with all
    // its inputs and the same state, or that is reported.
    if (!game.level()) {
      shell.playLevel(level);
      const auto& r = shell.lastResume();
      if (r && (r->kept < r->of || !r->sameState))
        return where + std::to_string(e) + " events on: the room came back otherwise";
    }
    if (!game.level() || game.level()->won() || game.currentWindow != "level") break;
    seekStep(game, draw);
    if (!pending) continue;
    TakeBack t = *std::exchange(pending, std::nullopt);
    // The seed is drawn from the same stream, so it too follows from this function's arguments.
    if (auto d = playBothOn(t, draw.next(), 24, shelf))
      return where + std::to_string(e + 1) + " events on: " + *d;
  }
  return std::nullopt;
}

std::optional<std::string> playBothOn(const TakeBack& takeBack, std::uint64_t seed, int inputs,
                                      std::shared_ptr<AssetShelf> shelf) {
  std::optional<std::string> result;
  std::exception_ptr thrown;
  std::thread([&] {
    try {
      result = compare(takeBack, seed, inputs, shelf);
    } catch (...) {
      // An exception that left the thread's function would end the program, so it is carried over
      // and thrown again in the caller's thread.
      thrown = std::current_exception();
    }
  }).join();
  if (thrown) std::rethrow_exception(thrown);
  return result;
}

}  // namespace lockout
