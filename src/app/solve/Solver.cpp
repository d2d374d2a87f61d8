#include "app/solve/Solver.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include "app/play/Script.h"
#include "display/HitTest.h"
#include "frame/ClueSight.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/LevelDef.h"
#include "frame/LevelRegistry.h"
#include "frame/RoomState.h"
#include "frame/Scene.h"
#include "screens/HintPicker.h"

namespace lockout {

namespace {

// --- actions ------------------------------------------------------------------

struct Act {
  enum class Kind { Press, Back, Combine, Next, Solve } kind = Kind::Press;
  int item = 0;       // Press: the item held for it (0: none)
  std::string piece;  // Press: the piece pressed
  int a = 0, b = 0;   // Combine: the two items; Solve: the mechanic's place in its scene
  std::vector<SolutionStep> steps;  // Solve: the presses it took when found

  std::string label() const {
    switch (kind) {
      case Kind::Press:
        return (item ? "select " + std::to_string(item) + ", " : std::string()) + "press " + piece;
      case Kind::Back:
        return "back";
      case Kind::Combine:
        return "combine " + std::to_string(a) + " " + std::to_string(b);
      case Kind::Next:
        return "next";
      case Kind::Solve:
        return "solve mechanic " + std::to_string(a + 1);
    }
    return {};
  }
};

Point centreOf(Level& level, const std::string& name) {
  Clip* piece = level.current().child(name);
  if (!piece) throw std::runtime_error("no child \"" + name + "\" in " + level.current().name());
  return piece->hitArea().centre();
}

// Lets every due timer fire, as `wait` does, and reads every bubble to its
// end (while one shows, presses only turn its lines); the lines say so.
void settle(Game& game, std::vector<std::string>* lines) {
  auto bubbles = [&] {
    Level* level = game.level();
    for (int guard = 0; level && level->ui.bubbleOnShow() && !level->won(); ++guard) {
      if (guard == 100) throw std::runtime_error("bubbles keep opening");
      level->finishBubble();
      if (lines) lines->push_back("next");
    }
  };
  bubbles();
  for (int guard = 0; !game.clock().idle(); ++guard) {
    if (guard == 1000) throw std::runtime_error("timers keep setting timers");
    auto next = game.clock().untilNext();
    if (!next) break;
    long ms = std::max(1L, static_cast<long>(std::ceil(static_cast<double>(*next) / 1000.0)));
    game.clock().advance(static_cast<double>(ms));
    if (lines) lines->push_back("wait " + std::to_string(ms));
    bubbles();
  }
}

void apply(Game& game, Level& level, const Act& act, std::vector<std::string>* lines) {
  auto line = [lines](std::string l) {
    if (lines) lines->push_back(std::move(l));
  };
  auto press = [&](const std::string& name) {
    line("press " + name);
    game.press(centreOf(level, name));
  };
  // Selects `item` (0: nothing) unless it is selected already.
  auto hold = [&](int item) {
    if (level.selectedItem().item == item) return;
    if (item == 0) {
      line("deselect");
      level.deselect();
      return;
    }
    line("select " + std::to_string(item));
    if (!level.select(item))
      throw std::runtime_error("item " + std::to_string(item) + " is not held");
  };
  using K = Act::Kind;
  switch (act.kind) {
    case K::Press:
      hold(act.item);
      press(act.piece);
      break;
    case K::Back: {
      line("back");
      Clip* back = level.ui.child("back");
      if (back && back->visible()) game.press(back->hitArea().centre());
      break;
    }
    case K::Combine:
      line("combine " + std::to_string(act.a) + " " + std::to_string(act.b));
      if (!level.combine(act.a, act.b)) throw std::runtime_error("the items are not both held");
      break;
    case K::Next:
      line("next");
      if (!level.finishBubble()) throw std::runtime_error("no bubble is on show");
      break;
    case K::Solve:
      for (const auto& step : act.steps) {
        if (level.won()) break;
        hold(step.item);
        press(step.piece);
      }
      break;
  }
  settle(game, lines);
}

// Opens the level afresh and plays `path` on it: how a state is restored.
Level& replay(Game& game, const LevelDef& def, const std::vector<const Act*>& path) {
  Level& level = game.openLevel(def);
  settle(game, nullptr);
  for (const Act* act : path) apply(game, level, *act, nullptr);
  return level;
}

std::vector<Act> actionsAt(Level& level) {
  std::vector<Act> acts;
  if (level.won()) return acts;
  if (level.ui.bubbleOnShow()) {
    acts.push_back({.kind = Act::Kind::Next});
    return acts;
  }
  Scene& scene = level.current();
  // One press for each clip the presses can reach: a piece whose centre the
  // hit test sends to another piece's handler stands for that press.
  std::vector<std::string> targets;
  std::set<const Clip*> reached;
  for (const auto& child : scene.children()) {
    const std::string& name = child->name();
    if (name.empty() || !child->visible() || !child->takesPresses() ||
        scene.child(name) != child.get())
      continue;
    Clip* hit = hitTest(level, child->hitArea().centre());
    if (!hit || childOf(level.ui, hit) || !hit->hasPressHandler()) continue;
    if (reached.insert(hit).second) targets.push_back(name);
  }
  std::set<int> held(level.inventory().begin(), level.inventory().end());
  std::vector<int> selections{0};
  selections.insert(selections.end(), held.begin(), held.end());
  for (int item : selections)
    for (const auto& name : targets)
      acts.push_back({.kind = Act::Kind::Press, .item = item, .piece = name});
  Clip* back = level.ui.child("back");
  if (level.currentIndex() != 0 && back && back->visible())
    acts.push_back({.kind = Act::Kind::Back});
  std::set<std::pair<int, int>> pairs;
  const auto& inv = level.inventory();
  for (const auto& k : level.combinations()) {
    auto count = [&](int item) { return std::count(inv.begin(), inv.end(), item); };
    bool both = k.a == k.b ? count(k.a) >= 2 : count(k.a) >= 1 && count(k.b) >= 1;
    if (both && pairs.insert({k.a, k.b}).second)
      acts.push_back({.kind = Act::Kind::Combine, .a = k.a, .b = k.b});
  }
  const auto& mechanics = scene.mechanics();
  for (size_t i = 0; i < mechanics.size(); ++i) {
    auto steps = mechanics[i]->solutionSteps();
    if (!steps.empty())
      acts.push_back(
          {.kind = Act::Kind::Solve, .a = static_cast<int>(i), .steps = std::move(steps)});
  }
  return acts;
}

// --- states ---------------------------------------------------------------------

using Key = RoomKey;
using KeyHash = RoomKeyHash;

Key stateKey(Level& level, bool roomOnly = false, const std::set<int>& skipItems = {}) {
  return roomKey(level, roomOnly, skipItems);
}

struct Node {
  Key key{};
  std::uint32_t parent = 0;
  Act act;  // how it was first reached
  int scene = 0;
  bool won = false;
  // Reached by a single press on an unsolved puzzle mechanic: explored only
  // by setting that puzzle to its solution, so that the search does not walk
  // every setting of every dial.
  bool probe = false;
  std::uint32_t answers = 0;  // the answer steps reported, one bit each
  std::int8_t tip = -1;       // the step a tip would give here (-1: none)
  std::uint64_t seen = 0;     // the fair search: the clues seen, one bit each
  std::vector<std::uint32_t> next;
};

// The fair search's view of the clues: each clue piece of the level has a
// bit, and each puzzle the bits of each of its clue sets.
class ClueBook {
 public:
  explicit ClueBook(Level& level) {
    for (int s = 0; s < level.sceneCount(); ++s) {
      const auto& named = level.returnScene(s).cluesNamed();
      for (size_t m = 0; m < named.size(); ++m) {
        std::vector<std::uint64_t>& masks = masks_[{s, m}];
        for (const auto& set : named[m]->clueSets()) {
          std::uint64_t mask = 0;
          for (const Clue& c : set) {
            auto at = std::find(clues_.begin(), clues_.end(), c);
            if (at == clues_.end()) {
              if (clues_.size() == 64) throw std::runtime_error("more than 64 clue pieces");
              at = clues_.insert(clues_.end(), c);
            }
            mask |= std::uint64_t{1} << (at - clues_.begin());
          }
          if (mask) masks.push_back(mask);
        }
      }
    }
  }
  // Whether puzzle `m` of `scene` names any clue.
  bool names(Scene& scene, const Mechanic* m) const { return masksOf(scene, m) != nullptr; }
  // Whether the clues `seen` tell the solution of puzzle `m` of `scene`: one
  // of its sets was seen whole.
  bool told(Scene& scene, const Mechanic* m, std::uint64_t seen) const {
    const auto* masks = masksOf(scene, m);
    if (!masks) return false;
    for (std::uint64_t mask : *masks)
      if ((seen & mask) == mask) return true;
    return false;
  }
  // The clues in sight, by the rule the player's notebook goes by too.
  std::uint64_t inSight(Level& level) const {
    std::uint64_t seen = 0;
    for (size_t i = 0; i < clues_.size(); ++i)
      if (clueInSight(level, clues_[i])) seen |= std::uint64_t{1} << i;
    return seen;
  }

 private:
  const std::vector<std::uint64_t>* masksOf(Scene& scene, const Mechanic* m) const {
    const auto& named = scene.cluesNamed();
    auto at = std::find(named.begin(), named.end(), m);
    if (at == named.end()) return nullptr;
    auto masks = masks_.find({scene.index(), static_cast<size_t>(at - named.begin())});
    return masks == masks_.end() || masks->second.empty() ? nullptr : &masks->second;
  }
  std::vector<Clue> clues_;
  std::map<std::pair<int, size_t>, std::vector<std::uint64_t>> masks_;
};

// A state of the fair search is the room and the clues seen.
Key withSeen(Key k, std::uint64_t seen) {
  if (!seen) return k;
  return {k.h1 ^ (seen * 0x9e3779b97f4a7c15ULL), k.h2 + (seen ^ 0xc2b2ae3d27d4eb4fULL) * 31};
}

// What the hints make of a state: the steps reported and the one a tip gives.
struct HintView {
  std::uint32_t answers = 0;
  std::int8_t tip = -1;
};
HintView hintView(Level& level) {
  HintView v;
  for (int a : level.answers())
    if (a >= 0 && a < 32) v.answers |= 1u << a;
  if (!level.won())
    if (auto step = stepToHint(level)) v.tip = static_cast<std::int8_t>(*step);
  return v;
}

// The puzzle mechanic of `scene` that `act` presses, if any.
const Mechanic* mechanicPressed(const Scene& scene, const Act& act) {
  if (act.kind != Act::Kind::Press) return nullptr;
  for (const Mechanic* m : scene.mechanics()) {
    auto pieces = m->pressPieces();
    if (std::find(pieces.begin(), pieces.end(), act.piece) != pieces.end()) return m;
  }
  return nullptr;
}

std::vector<const Act*> pathTo(const std::deque<Node>& nodes, std::uint32_t id) {
  std::vector<const Act*> path;
  for (; id != 0; id = nodes[id].parent) path.push_back(&nodes[id].act);
  std::reverse(path.begin(), path.end());
  return path;
}

std::vector<SolveAction> described(Game& game, const LevelDef& def,
                                   const std::vector<const Act*>& path,
                                   std::vector<std::string>* opening = nullptr) {
  std::vector<SolveAction> out;
  Level& level = game.openLevel(def);
  settle(game, opening);
  for (const Act* act : path) {
    SolveAction a{act->label(), {}};
    apply(game, level, *act, &a.lines);
    out.push_back(std::move(a));
  }
  return out;
}

// What one state's actions lead to, found on one thread's own game.
struct Edge {
  Act act;
  Key key;
  int scene = 0;
  bool won = false;
  bool probe = false;
  HintView hints;
  std::uint64_t seen = 0;
};
struct Expansion {
  std::vector<Edge> edges;
  std::set<int> answers;  // every answer step reported in the states reached
  std::vector<std::string> faults;
};

Expansion expand(Game& game, const LevelDef& def, const std::vector<const Act*>& path,
                 const Node& node, const ClueBook* fair) {
  Expansion out;
  Level* at = &replay(game, def, path);
  std::vector<Act> acts = actionsAt(*at);
  if (node.probe)
    acts.erase(std::remove_if(acts.begin(), acts.end(),
                              [](const Act& a) { return a.kind != Act::Kind::Solve; }),
               acts.end());
  // Most actions change nothing (an item that fits nowhere, a press on a
  // picture); the level is then still where it was and need not be opened
  // and replayed again for the next action.
  bool atParent = true;
  // Pieces whose press with empty hands never asked what the player holds:
  // pressing them with an item does the same, and is not tried.
  std::set<std::string> blind;
  for (const Act& act : acts) {
    if (act.kind == Act::Kind::Press && act.item && blind.count(act.piece)) continue;
    try {
      if (!atParent) at = &replay(game, def, path);
      Level& level = *at;
      // A player who has seen none of a puzzle's clues cannot set it right.
      if (fair && act.kind == Act::Kind::Solve) {
        Scene& scene = level.current();
        const Mechanic* m = scene.mechanics().at(static_cast<size_t>(act.a));
        if (!fair->names(scene, m))
          out.faults.push_back(scene.name() + ": puzzle " + std::to_string(act.a + 1) +
                               " names no clue");
        if (!fair->told(scene, m, node.seen)) {
          atParent = true;
          continue;
        }
      }
      atParent = false;
      // A press that only moves a puzzle along (a dial turned, an item put
      // in its slot) leads nowhere new: every puzzle can be set right from
      // any setting, and setting it to its solution stands for all of them
      // (a puzzle that stays live after its solution is only set wrong
      // again). What a press gives the room (an item, an answer, another
      // view) is kept and explored.
      const Mechanic* m = mechanicPressed(level.current(), act);
      std::optional<Key> around;
      if (m) around = stateKey(level, true, m->ownItems());
      // Nor by a lucky press.
      bool guessing = m && fair && m->pending() && fair->names(level.current(), m) &&
                      !fair->told(level.current(), m, node.seen);
      unsigned long looks = level.selectionLooks();
      apply(game, level, act, nullptr);
      if (act.kind == Act::Kind::Press && !act.item && level.selectionLooks() == looks)
        blind.insert(act.piece);
      if (around && m->pending() && stateKey(level, true, m->ownItems()) == *around) continue;
      if (guessing && !m->pending()) continue;
      std::uint64_t seen = fair ? node.seen | fair->inSight(level) : 0;
      Key key = withSeen(stateKey(level), seen);
      if (key == node.key) {
        atParent = true;
        continue;
      }
      // Reached by a press that leaves its puzzle unsolved: explored only by
      // setting that puzzle to its solution.
      bool probe = !level.won() && m && m->pending();
      out.edges.push_back(
          {act, key, level.currentIndex(), level.won(), probe, hintView(level), seen});
      out.answers.insert(level.answers().begin(), level.answers().end());
    } catch (const std::exception& e) {
      std::string where = game.level() ? game.level()->current().name() : std::string("?");
      out.faults.push_back(where + ": " + act.label() + " throws: " + e.what());
    }
  }
  return out;
}

// Threads that each run a game of their own for as long as a search lasts
// (a game's art is parsed once, and the running game is one a thread). The
// caller's thread works too, on the caller's game.
class Crew {
 public:
  // A crew the system cannot give every thread to fails whole, with the
  // threads it did start stopped again.
  Crew(Game& game, unsigned size) : game_(game) {
    try {
      for (unsigned t = 1; t < size; ++t) threads_.emplace_back([this] { work(); });
    } catch (const std::system_error& e) {
      stop();
      throw std::runtime_error("cannot start " + std::to_string(size) + " threads (" + e.what() +
                               "); ask for fewer with --threads");
    }
  }
  ~Crew() { stop(); }
  Crew(const Crew&) = delete;
  Crew& operator=(const Crew&) = delete;

  // Runs `job` on every thread at once and waits for all of them.
  void run(const std::function<void(Game&)>& job) {
    {
      std::lock_guard lock(mutex_);
      job_ = job;
      busy_ = threads_.size();
      ++round_;
    }
    wake_.notify_all();
    job(game_);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return busy_ == 0; });
  }

 private:
  Game& game_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  // A thread that cannot make a game of its own (out of memory) takes its
  // rounds all the same and leaves the work to the others.
  void work() {
    std::optional<Game> own;
    try {
      GameOptions same;
      same.assets = game_.assets();
      own.emplace(std::move(same));
    } catch (const std::exception&) {
    }
    for (unsigned long seen = 0;;) {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return quitting_ || round_ != seen; });
      if (quitting_) return;
      seen = round_;
      lock.unlock();
      if (own) job_(*own);
      lock.lock();
      if (--busy_ == 0) done_.notify_all();
    }
  }
  void stop() {
    {
      std::lock_guard lock(mutex_);
      quitting_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
  }

  std::function<void(Game&)> job_;
  unsigned long round_ = 0;
  size_t busy_ = 0;
  bool quitting_ = false;
};

// Expands every state of one depth, shared out among the crew. Results come
// back in the order of `layer`, so the search is the same whatever the
// number of threads.
std::vector<Expansion> expandLayer(Crew& crew, const LevelDef& def, const std::deque<Node>& nodes,
                                   const std::vector<std::uint32_t>& layer, const ClueBook* fair) {
  std::vector<Expansion> out(layer.size());
  std::atomic<size_t> next{0};
  std::exception_ptr failed;
  std::mutex failing;
  crew.run([&](Game& own) {
    try {
      for (size_t i; (i = next++) < layer.size();)
        out[i] = expand(own, def, pathTo(nodes, layer[i]), nodes[layer[i]], fair);
    } catch (...) {
      std::lock_guard lock(failing);
      if (!failed) failed = std::current_exception();
      next = layer.size();
    }
  });
  if (failed) std::rethrow_exception(failed);
  return out;
}

// Every live state whose tip gives a step that no way on from it reports.
// States are numbered in the order they were found, so the first one stuck
// on a step is a shallowest.
std::vector<StuckHint> stuckHints(Game& game, const LevelDef& def, const std::deque<Node>& nodes,
                                  const std::vector<std::vector<std::uint32_t>>& into,
                                  const std::vector<char>& live, int steps) {
  std::vector<StuckHint> out;
  for (int step = 0; step < steps && step < 32; ++step) {
    std::vector<std::uint32_t> asked;
    for (std::uint32_t u = 0; u < nodes.size(); ++u)
      if (live[u] && nodes[u].tip == step) asked.push_back(u);
    if (asked.empty()) continue;
    // The states from which some way on reports the step.
    std::vector<char> reaches(nodes.size(), 0);
    std::deque<std::uint32_t> back;
    for (std::uint32_t u = 0; u < nodes.size(); ++u)
      if (nodes[u].answers >> step & 1u) reaches[u] = 1, back.push_back(u);
    while (!back.empty()) {
      auto v = back.front();
      back.pop_front();
      for (auto u : into[v])
        if (!reaches[u]) reaches[u] = 1, back.push_back(u);
    }
    StuckHint stuck{step, {}, 0};
    for (auto u : asked) {
      if (reaches[u]) continue;
      if (stuck.states++ == 0) stuck.path = described(game, def, pathTo(nodes, u));
    }
    if (stuck.states) out.push_back(std::move(stuck));
  }
  return out;
}

}  // namespace

SolveReport solveLevel(Game& game, int number, const SolveOptions& options) {
  auto def = findLevel(number);
  if (!def) throw std::out_of_range("there is no level " + std::to_string(number));
  return solveLevel(game, *def, options);
}

SolveReport solveLevel(Game& game, const LevelDef& def, const SolveOptions& options) {
  SolveReport report;
  report.level = def.number;
  std::deque<Node> nodes;  // a deque: paths point into it while it grows
  std::unordered_map<Key, std::uint32_t, KeyHash> index;
  std::set<int> reported;
  std::set<std::string> faultsSeen;

  report.cap = options.maxStates;
  report.fair = options.fair;
  Level& opened = replay(game, def, {});
  HintView openedHints = hintView(opened);
  std::optional<ClueBook> clueBook;
  if (options.fair) clueBook.emplace(opened);
  std::uint64_t seen = clueBook ? clueBook->inSight(opened) : 0;
  nodes.push_back({.key = withSeen(stateKey(opened), seen),
                   .scene = opened.currentIndex(),
                   .won = opened.won(),
                   .answers = openedHints.answers,
                   .tip = openedHints.tip,
                   .seen = seen});
  index.emplace(nodes[0].key, 0);
  reported.insert(opened.answers().begin(), opened.answers().end());
  Crew crew(game,
            options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency()));

  std::vector<std::uint32_t> layer{0};
  std::uint32_t firstWin = UINT32_MAX;
  while (!layer.empty()) {
    std::vector<std::uint32_t> open;
    for (auto id : layer) {
      if (nodes[id].won && firstWin == UINT32_MAX) firstWin = id;
      if (!nodes[id].won) open.push_back(id);
    }
    if (open.empty() || (options.fair && firstWin != UINT32_MAX)) break;
    if (nodes.size() >= options.maxStates) {
      report.complete = false;
      break;
    }
    std::vector<Expansion> found =
        expandLayer(crew, def, nodes, open, clueBook ? &*clueBook : nullptr);
    layer.clear();
    for (size_t i = 0; i < open.size(); ++i) {
      std::uint32_t from = open[i];
      for (auto& fault : found[i].faults)
        if (faultsSeen.insert(fault).second) report.faults.push_back(fault);
      reported.insert(found[i].answers.begin(), found[i].answers.end());
      for (Edge& e : found[i].edges) {
        auto [it, fresh] = index.try_emplace(e.key, static_cast<std::uint32_t>(nodes.size()));
        if (fresh) {
          nodes.push_back({.key = e.key,
                           .parent = from,
                           .act = std::move(e.act),
                           .scene = e.scene,
                           .won = e.won,
                           .probe = e.probe,
                           .answers = e.hints.answers,
                           .tip = e.hints.tip,
                           .seen = e.seen});
          layer.push_back(it->second);
        }
        nodes[from].next.push_back(it->second);
      }
    }
  }
  report.states = nodes.size();
  if (options.busiest) {
    std::map<std::string, size_t> reached;
    for (const auto& n : nodes)
      if (&n != &nodes.front())
        ++reached[game.level()->returnScene(nodes[n.parent].scene).name() + ": " + n.act.label() +
                  (n.probe ? " (probe)" : "")];
    for (auto& [what, count] : reached) report.busiest.push_back({count, what});
    std::sort(report.busiest.rbegin(), report.busiest.rend());
    if (report.busiest.size() > options.busiest) report.busiest.resize(options.busiest);
  }
  report.escapable = firstWin != UINT32_MAX;
  if (report.escapable) {
    report.win = described(game, def, pathTo(nodes, firstWin), &report.opening);
    const auto& steps = game.level()->answers();
    report.winSteps.assign(steps.begin(), steps.end());
  }

  const Texts& texts = game.level()->texts();
  int steps = texts.hintCount(1);
  report.steps = steps;
  for (int s = 0; s < steps; ++s)
    if (!reported.count(s)) report.stepsNeverReached.push_back(s);
  const auto& raw = texts.raw();
  if (raw.contains("steps") && raw["steps"].is_array())
    for (size_t s = 0; s < raw["steps"].size(); ++s) {
      if (raw["steps"][s].value("never", false))
        report.stepsMarkedNever.push_back(static_cast<int>(s));
      if (raw["steps"][s].value("side", false))
        report.stepsMarkedSide.push_back(static_cast<int>(s));
    }

  // The fair search stops at its first win: what it left unexplored is
  // judged by the full search.
  if (report.fair) {
    report.stepsNeverReached.clear();
    return report;
  }
  if (!report.complete) return report;

  // Live states reach a win; every other reachable state is a dead end.
  std::vector<std::vector<std::uint32_t>> into(nodes.size());
  for (std::uint32_t u = 0; u < nodes.size(); ++u)
    for (auto v : nodes[u].next) into[v].push_back(u);
  std::vector<char> live(nodes.size(), 0);
  std::deque<std::uint32_t> back;
  for (std::uint32_t u = 0; u < nodes.size(); ++u)
    if (nodes[u].won) live[u] = 1, back.push_back(u);
  while (!back.empty()) {
    auto v = back.front();
    back.pop_front();
    for (auto u : into[v])
      if (!live[u]) live[u] = 1, back.push_back(u);
  }
  for (std::uint32_t u = 0; u < nodes.size(); ++u) report.deadStates += !live[u];

  // A dead end is named by the scene and the action that lead from a live
  // state into a dead one.
  std::map<std::string, std::set<std::uint32_t>> entries;  // dead states each way in leads to
  for (std::uint32_t u = 0; u < nodes.size(); ++u) {
    if (!live[u] || nodes[u].won || nodes[u].next.empty()) continue;
    bool anyDead =
        std::any_of(nodes[u].next.begin(), nodes[u].next.end(), [&](auto v) { return !live[v]; });
    if (!anyDead) continue;
    auto path = pathTo(nodes, u);
    std::vector<Act> acts = actionsAt(replay(game, def, path));
    std::string scene = game.level()->current().name();
    for (const Act& act : acts) {
      if (nodes[u].probe && act.kind != Act::Kind::Solve) continue;
      std::uint32_t v;
      try {
        Level& level = replay(game, def, path);
        apply(game, level, act, nullptr);
        auto it = index.find(stateKey(level));
        if (it == index.end()) continue;
        v = it->second;
      } catch (const std::exception&) {
        continue;
      }
      if (live[v]) continue;
      std::string key = scene + ": " + act.label();
      auto& reached = entries[key];
      if (reached.empty()) {
        std::vector<const Act*> full = path;
        full.push_back(&act);
        report.deadEnds.push_back({key, described(game, def, full), 0});
      }
      reached.insert(v);
    }
  }
  for (auto& d : report.deadEnds) d.states = entries[d.key].size();
  std::sort(report.deadEnds.begin(), report.deadEnds.end(),
            [](const DeadEnd& x, const DeadEnd& y) { return x.key < y.key; });
  report.stuckHints = stuckHints(game, def, nodes, into, live, steps);
  return report;
}

std::string winScript(const SolveReport& report) {
  std::string s = "level " + std::to_string(report.level) + "\n";
  for (const auto& l : report.opening) s += l + "\n";
  for (const auto& a : report.win)
    for (const auto& l : a.lines) s += l + "\n";
  return s;
}

bool replayWins(Game& game, const std::string& script, std::string& why) {
  std::ostringstream trace;
  ScriptRunner runner(game, trace);
  std::istringstream in(script);
  try {
    runner.runAll(in, "win");
  } catch (const ScriptError& e) {
    why = e.what();
    return false;
  }
  if (!game.level() || !game.level()->won()) {
    why = "the script ends without a win";
    return false;
  }
  return true;
}

std::map<std::string, std::string> readKnownDeadEnds(const std::string& file) {
  std::map<std::string, std::string> known;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    auto at = line.find(" :: ");
    std::string key = line.substr(0, at);
    std::string why = at == std::string::npos ? std::string() : line.substr(at + 4);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    known[key] = why;
  }
  return known;
}

}  // namespace lockout
