// The whole game on any bytes: the first part of the input is the store's
// file the game starts from (its progress, the attempt it resumes, the hint
// tiers bought, the language), the rest a player's presses, waits, hints,
// language switches, rooms opened and restarts from what was saved. Nothing
// may crash or throw, and the window on top is always the current one.
// The art and texts are parsed once for the whole run: they never change, and
// each input's games build their own rooms from them.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/Scene.h"
#include "screens/Shell.h"

namespace {

using namespace lockout;

// The store's file and its log of changes, kept across the restarts of one input.
struct Saved {
  std::optional<std::string> text;
  std::vector<std::string> changes;
};

class Disk : public StoreBackend {
 public:
  explicit Disk(Saved* saved) : saved_(saved) {}
  Stored read() override { return {saved_->text, saved_->changes, {}}; }
  StoreResult write(const std::string& t) override {
    saved_->text = t;
    saved_->changes.clear();
    return StoreResult::Ok;
  }
  StoreResult append(const std::string& line) override {
    saved_->changes.push_back(line);
    return StoreResult::Ok;
  }
  std::optional<std::string> setAside(StoreProblem) override {
    *saved_ = {};
    return "aside";
  }

 private:
  Saved* saved_;
};

struct Bytes {
  const std::uint8_t* at;
  std::size_t left;
  int next() {
    if (!left) return 0;
    --left;
    return *at++;
  }
};

struct Run {
  Game game;
  Shell shell;
  static GameOptions options(Saved* disk) {
    GameOptions o;
    o.store = std::make_unique<Disk>(disk);
    o.wallClock = [] { return std::int64_t{1'800'000'000'000}; };
    static const auto shelf = std::make_shared<AssetShelf>();
    o.shelf = shelf;
    return o;
  }
  explicit Run(Saved* disk) : game(options(disk)), shell(game) { shell.start(); }
};

void check(Game& game) {
  Clip* top = game.topWindow();
  if (!top || game.currentWindow != top->name()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in{data, size};
  // Two bytes of length, then that much of the store's file (or what there is).
  std::size_t storeSize = static_cast<std::size_t>(in.next()) << 8;
  storeSize |= static_cast<std::size_t>(in.next());
  storeSize = std::min(storeSize, in.left);
  Saved disk{std::string(reinterpret_cast<const char*>(in.at), storeSize), {}};
  in.at += storeSize;
  in.left -= storeSize;

  auto run = std::make_unique<Run>(&disk);
  check(run->game);
  for (int actions = 0; in.left && actions < 64; ++actions) {
    Game& game = run->game;
    Level* level = game.level();
    switch (in.next() % 8) {
      case 0: {  // a tap anywhere near the stage
        Point p{in.next() * 4.0 - 20, in.next() * 2.6 - 20};
        game.press(p);
        game.release(p);
        break;
      }
      case 1: {  // a tap on a part of the window on top (a piece, a button)
        Clip* top = game.topWindow();
        const Clip* window = level && top == level ? &level->current() : top;
        if (!window || window->children().empty()) break;
        const auto& c =
            window->children()[static_cast<std::size_t>(in.next()) % window->children().size()];
        Point p = c->hitArea().empty() ? Point{0, 0} : c->hitArea().centre();
        game.press(p);
        game.release(p);
        break;
      }
      case 2:  // the level's own inputs, with ids held or not
        if (level) {
          int a = in.next() - 2, b = in.next() - 2;
          switch (in.next() % 4) {
            case 0:
              level->select(a);
              break;
            case 1:
              level->combine(a, b);
              break;
            case 2:
              level->deselect();
              break;
            default:
              level->finishBubble();
          }
        }
        break;
      case 3:
        game.clock().advance(in.next() * 300.0);
        break;
      case 4:
        run->shell.playLevel(in.next() % 18 - 1);
        break;
      case 5:
        run->shell.openHints();
        if (in.next() % 2) run->shell.buyHint();
        break;
      case 6:
        run->shell.setLanguage(in.next() % 2 + 1);
        break;
      default:  // closed without a word, started again from what was saved
        run.reset();
        run = std::make_unique<Run>(&disk);
    }
    check(run->game);
  }
  return 0;
}
