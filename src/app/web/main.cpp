// The phone build's glue: the page calls these functions with the player's
// presses (already in stage coordinates), advances the game's clock while
// timers are pending, and reads back what to draw. The core decides what a
// press hits, exactly as on the desktop and in the tests.
#include <emscripten.h>

#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/web/LocalStore.h"
#include "app/web/StageState.h"
#include "display/Clip.h"
#include "display/HitTest.h"
#include "display/Synth.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/Scene.h"
#include "screens/Shell.h"

using namespace lockout;

// Every event goes to the page: it plays the sound cues and redraws.
EM_JS(void, lockout_page_event, (int kind, int number, const char* name), {
  if (Module.onGameEvent) Module.onGameEvent(kind, number, UTF8ToString(name));
});

// A room whose art has not come yet, asked for by a waiting player: the page
// fetches it before the others (after this call returns, never inside it).
EM_JS(void, lockout_page_wants_art, (int level), {
  if (Module.onWantArt) Module.onWantArt(level);
});

namespace {

// Each room's art comes as its own pack, which the page writes into the file
// system and then reports here.
class PageArt : public RoomArt {
 public:
  bool here(int level) const override { return come_.count(level) > 0; }
  void want(int level) override { lockout_page_wants_art(level); }
  void came(int level) { come_.insert(level); }

 private:
  std::set<int> come_;
};

// What the page owns: the one Game (and the shell once it is built).
struct WebGame {
  std::unique_ptr<Game> game;
  std::unique_ptr<Shell> shell;
  PageArt art;
  std::string reply;
};

WebGame& web() {
  static WebGame w;
  return w;
}

const char* reply(std::string text) {
  web().reply = std::move(text);
  return web().reply.c_str();
}

std::string where(const Clip& c) {
  Point p = c.hitArea().centre();
  return "{\"x\":" + std::to_string(p.x) + ",\"y\":" + std::to_string(p.y) +
         ",\"frame\":" + std::to_string(c.frame()) +
         ",\"frames\":" + std::to_string(c.frameCount()) +
         ",\"rotation\":" + std::to_string(c.rotation()) + "}";
}

// Guards every call from the page: a fault in the game is reported on the
// console instead of tearing the page down.
template <class F>
void guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    std::cerr << "lockout: " << what << ": " << e.what() << "\n";
  }
}

}  // namespace

extern "C" {

// Starts the game. `language` is the browser's choice (1 English, 2 Chinese),
// used until the player has chosen one that the store keeps.
EMSCRIPTEN_KEEPALIVE int lockout_start(int language) {
  int ok = 0;
  guarded("start", [&] {
    GameOptions options;
    options.assets = "/assets";
    options.store = std::make_unique<LocalStoreBackend>();
    options.language = language;
    // A phone held sideways: the controls beside the scene, at a thumb's size.
    options.phoneLayout = true;
    auto& w = web();
    w.game = std::make_unique<Game>(std::move(options));
    Game& game = *w.game;
    game.answersTaps = true;  // the page plays the soft cue of a tap that changed nothing
    game.listen([](const Event& e) {
      lockout_page_event(static_cast<int>(e.kind), e.number, e.name.c_str());
    });
    // The shell reads the player's own choice of language, if any, and
    // opens the menu.
    w.shell = std::make_unique<Shell>(game);
    w.shell->fetchArtThrough(&w.art);
    w.shell->start();
    ok = 1;
  });
  return ok;
}

EMSCRIPTEN_KEEPALIVE void lockout_press(double x, double y) {
  guarded("press", [&] { Game::instance().press({x, y}); });
}

// The end of a press: a click only where the core judges it a full one.
EMSCRIPTEN_KEEPALIVE void lockout_release(double x, double y) {
  guarded("release", [&] { Game::instance().release({x, y}); });
}

// The page has written room `level`'s art into the file system.
EMSCRIPTEN_KEEPALIVE void lockout_art_came(int level) {
  guarded("art", [&] {
    web().art.came(level);
    web().shell->artCame(level);
  });
}

// Room `level`'s art could not be fetched (no network, or no such file).
EMSCRIPTEN_KEEPALIVE void lockout_art_failed(int level) {
  guarded("art", [&] { web().shell->artFailed(level); });
}

// The rooms in the order to fetch their art ahead, as a JSON list.
EMSCRIPTEN_KEEPALIVE const char* lockout_art_order() {
  std::string out = "[]";
  guarded("art", [&] {
    out.clear();
    for (int n : web().shell->artOrder()) out += (out.empty() ? "[" : ",") + std::to_string(n);
    out += out.empty() ? "[]" : "]";
  });
  return reply(std::move(out));
}

EMSCRIPTEN_KEEPALIVE void lockout_advance(double ms) {
  guarded("clock", [&] { Game::instance().clock().advance(ms); });
}

// Milliseconds until the next timer falls due, or -1 when none is pending.
EMSCRIPTEN_KEEPALIVE double lockout_until_next() {
  if (!Game::exists()) return -1;
  auto next = Game::instance().clock().untilNext();
  return next ? static_cast<double>(*next) / 1000.0 : -1;
}

EMSCRIPTEN_KEEPALIVE const char* lockout_state() {
  std::string s = "{}";
  guarded("state", [&] { s = stageState(Game::instance()); });
  return reply(std::move(s));
}

// The sound setting is the shell's, kept in the store; the page's button
// and the settings window both turn it.
EMSCRIPTEN_KEEPALIVE int lockout_sound_on() {
  return Game::exists() && Game::instance().soundOn;
}

EMSCRIPTEN_KEEPALIVE void lockout_set_sound(int on) {
  guarded("sound", [&] { web().shell->setSound(on != 0); });
}

// The samples of a sound cue at the page's rate, from the game's one table
// of cues (the desktop plays the same): their count, 0 for a cue it does not
// know; lockout_cue_samples() then points at them until the next call.
namespace {
std::vector<float>& cueSamples() {
  static std::vector<float> samples;
  return samples;
}
}  // namespace

EMSCRIPTEN_KEEPALIVE int lockout_cue(const char* name, int rate) {
  cueSamples() = synthesize(name ? name : "", rate);
  return static_cast<int>(cueSamples().size());
}

EMSCRIPTEN_KEEPALIVE const float* lockout_cue_samples() {
  return cueSamples().data();
}

// Where a tap reaches something, in stage coordinates, with its frame and
// turn, for the browser tests: a piece of the scene on show (or a control of
// the bar) by name, "back",
// "bubble", or "item N" (the inventory place holding item N); or, when a
// window of the shell is on top, a part of that window. Empty when there is
// none on show.
EMSCRIPTEN_KEEPALIVE const char* lockout_where(const char* what) {
  std::string out;
  guarded("where", [&] {
    Game& game = Game::instance();
    Level* level = game.level();
    Clip* top = game.topWindow();
    std::string w = what;
    const Clip* c = nullptr;
    if (top && top != level) {
      c = top->child(w);  // a button of the shell's window on top
    } else if (!level) {
      return;
    } else if (w == "back") {
      c = level->ui.child("back");
    } else if (w == "bubble") {
      c = &level->ui.tutorial_mc;
    } else if (w.rfind("item ", 0) == 0) {
      int item = std::stoi(w.substr(5));
      for (const auto& s : level->ui.children())
        if (s->name().rfind("slot", 0) == 0 && s->num == item && s->visible()) {
          c = s.get();
          break;
        }
    } else {
      c = level->current().child(w);
      if (!c) c = level->ui.child(w);  // a control of the bar
    }
    if (c && c->visible()) out = where(*c);
  });
  return reply(out);
}

// Every control on show that takes a tap, with the area where it does, in
// stage units, for the browser tests: the buttons of the shell's window on
// top, or the level's bar and back control.
EMSCRIPTEN_KEEPALIVE const char* lockout_controls() {
  std::string out = "[]";
  guarded("controls", [&] {
    Game& game = Game::instance();
    Clip* top = game.topWindow();
    if (!top) return;
    Clip& holder = top == game.level() ? game.level()->ui : *top;
    std::string list;
    for (const auto& c : holder.children()) {
      if (!c->visible() || !c->takesPresses() || !(c->hasPressHandler() || c->hasClickHandler()))
        continue;
      Rect r = c->hitArea();
      list += std::string(list.empty() ? "" : ",") + "{\"name\":\"" + c->name() +
              "\",\"x0\":" + std::to_string(r.x0) + ",\"y0\":" + std::to_string(r.y0) +
              ",\"x1\":" + std::to_string(r.x1) + ",\"y1\":" + std::to_string(r.y1) + "}";
    }
    out = "[" + list + "]";
  });
  return reply(out);
}

// The name of what a press at (x, y) reaches in the window on top, as the
// game decides it; empty for nothing.
EMSCRIPTEN_KEEPALIVE const char* lockout_hit(double x, double y) {
  std::string out;
  guarded("hit", [&] {
    Clip* top = Game::instance().topWindow();
    if (!top) return;
    if (Clip* hit = hitTest(*top, {x, y})) out = hit->name();
  });
  return reply(out);
}

}  // extern "C"

int main() {
  return 0;
}
