// From a press to the composed frame at 1920 by 1280: the hit test, the
// scene's handler, the list of pictures, and the composition of the window
// from the kept textures. The pictures are made before the clock runs;
// making them the first time (librsvg) is measured apart, per scene.
//
// The press is on a dial of Level 1's box lock: every press shows the dial's
// next frame, so every press changes what the window shows.
//
// The first visit to a view next to the hub is measured apart, with the
// pictures of the views one press away drawn ahead while the game waited
// (as the game does) and without.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/Compositor.h"
#include "app/desktop/Layers.h"
#include "app/desktop/Letterbox.h"
#include "app/play/Script.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/Scene.h"

namespace {

using namespace lockout;
using namespace lockout::desktop;

constexpr int kWidth = 1920, kHeight = 1280;

// Level 1 from its welcome up to the box lock (scene index 6), as the walkthrough plays it.
const char* kToTheLock =
    "level 1\nwait 1\nnext\npress goto3\nnext\npress clickZone1\nnext\npress it1\nnext\n"
    "press it2\nback\npress clickZone2\npress clickZone\nnext\n";

// Where the frames are composed: an off-screen surface with SDL's software
// renderer, or a real (hidden) window when there is a display.
struct Target {
  SDL_Surface* surface = nullptr;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;

  static std::unique_ptr<Target> offscreen() {
    auto t = std::make_unique<Target>();
    t->surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    t->renderer = t->surface ? SDL_CreateSoftwareRenderer(t->surface) : nullptr;
    return t->renderer ? std::move(t) : nullptr;
  }
  static std::unique_ptr<Target> onScreen(Uint32 flags) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    auto t = std::make_unique<Target>();
    t->window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_SHOWN);
    t->renderer = t->window ? SDL_CreateRenderer(t->window, -1, flags) : nullptr;
    return t->renderer ? std::move(t) : nullptr;
  }
  void present() {
    if (window)
      SDL_RenderPresent(renderer);
    else
      SDL_RenderFlush(renderer);
  }
  ~Target() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
  }
};

struct AtTheLock {
  Game game;
  Letterbox box = Letterbox::fit(kWidth, kHeight);
  AtTheLock() {
    std::ostringstream trace;
    ScriptRunner runner(game, trace);
    std::istringstream script(kToTheLock);
    runner.runAll(script, "to the lock");
  }
  Scene& scene() { return game.level()->current(); }
};

double percentile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

void pressToFrame(benchmark::State& state, Target* target, bool keepStage = true) {
  if (!target) {
    state.SkipWithError("no renderer (no display for a window)");
    return;
  }
  AtTheLock at;
  Compositor compositor(target->renderer, keepStage);
  Clip& dial = at.scene().piece("it1");
  const Point p = dial.hitArea().centre();
  // Every frame of the dial is made once before the clock runs.
  for (int k = 0; k <= dial.frameCount(); ++k) {
    at.game.press(p);
    compositor.draw(stageLayers(at.game), at.box);
  }
  std::vector<double> ms;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    at.game.press(p);
    compositor.draw(stageLayers(at.game), at.box);
    target->present();
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(took);
    ms.push_back(took * 1000);
  }
  state.counters["median_ms"] = percentile(ms, 0.5);
  state.counters["p99_ms"] = percentile(ms, 0.99);
  state.counters["textures"] = static_cast<double>(compositor.picturesKept());
  state.counters["redrawn"] = compositor.lastRedrawn();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(target->renderer, &info);
  const char* driver = target->window ? SDL_GetCurrentVideoDriver() : "surface";
  state.SetLabel(std::string(driver ? driver : "?") + "/" + (info.name ? info.name : "?"));
}

void BM_PressToFrame_Offscreen(benchmark::State& state) {
  auto target = Target::offscreen();
  pressToFrame(state, target.get());
}
BENCHMARK(BM_PressToFrame_Offscreen)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// In a window, with the renderer the game picks (the GPU's where there is one).
void BM_PressToFrame_Window(benchmark::State& state) {
  auto target = Target::onScreen(SDL_RENDERER_ACCELERATED);
  pressToFrame(state, target.get());
}
BENCHMARK(BM_PressToFrame_Window)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// The same, drawing the whole stage into the window for every frame.
void BM_PressToFrame_WindowWhole(benchmark::State& state) {
  auto target = Target::onScreen(SDL_RENDERER_ACCELERATED);
  pressToFrame(state, target.get(), false);
}
BENCHMARK(BM_PressToFrame_WindowWhole)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

// In a window, drawn by SDL's software renderer.
void BM_PressToFrame_WindowSoftware(benchmark::State& state) {
  auto target = Target::onScreen(SDL_RENDERER_SOFTWARE);
  pressToFrame(state, target.get());
}
BENCHMARK(BM_PressToFrame_WindowSoftware)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

// Wakes the benchmark as the worker wakes the window's loop.
struct Waker {
  explicit Waker(Compositor& c) : compositor(c) {
    compositor.onDrawnAhead([this] {
      std::lock_guard lock(m);
      woken = true;
      cv.notify_one();
    });
  }
  // Keeps what the worker draws until it has drawn all it was asked.
  void settle() {
    while (compositor.drawingAhead()) {
      std::unique_lock lock(m);
      cv.wait(lock, [&] { return woken; });
      woken = false;
      lock.unlock();
      compositor.keepDrawnAhead();
    }
  }
  Compositor& compositor;
  std::mutex m;
  std::condition_variable cv;
  bool woken = false;
};

// Level 1's hub, its welcome read.
const char* kAtTheHub = "level 1\nwait 1\nnext\n";

// From the hub through one of its four ways to a view never shown at this
// scale: the press, the frame composed and presented.
void firstVisit(benchmark::State& state, bool ahead) {
  auto target = Target::offscreen();
  Game game;
  {
    std::ostringstream trace;
    ScriptRunner runner(game, trace);
    std::istringstream script(kAtTheHub);
    runner.runAll(script, "to the hub");
  }
  Level& level = *game.level();
  const Letterbox box = Letterbox::fit(kWidth, kHeight);
  Compositor compositor(target->renderer);
  Waker waker(compositor);
  const char* ways[] = {"goto1", "goto2", "goto3", "goto4"};
  std::vector<double> ms;
  long madeOnVisits = 0;
  int turn = 0;
  for (auto _ : state) {
    // Back at the hub with nothing kept, as on a fresh start at this size.
    level.finishBubble();
    level.pressBack();
    compositor.forget();
    compositor.draw(stageLayers(game), box);
    if (ahead) {
      compositor.drawAhead(layersAhead(level), box);
      waker.settle();
    }
    const long made = compositor.picturesMade();
    const Point p = level.current().piece(ways[turn++ % 4]).hitArea().centre();

    auto start = std::chrono::steady_clock::now();
    game.press(p);
    compositor.draw(stageLayers(game), box);
    target->present();
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(took);
    ms.push_back(took * 1000);
    madeOnVisits += compositor.picturesMade() - made;
  }
  state.counters["median_ms"] = percentile(ms, 0.5);
  state.counters["p99_ms"] = percentile(ms, 0.99);
  // Pictures rasterized on the visit itself, on the thread that draws the frame.
  state.counters["made_per_visit"] =
      static_cast<double>(madeOnVisits) / static_cast<double>(ms.size());
  state.counters["MB"] = static_cast<double>(compositor.bytesKept()) / (1 << 20);
}

void BM_FirstVisit_Drawn(benchmark::State& state) {
  firstVisit(state, false);
}
BENCHMARK(BM_FirstVisit_Drawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_FirstVisit_DrawnAhead(benchmark::State& state) {
  firstVisit(state, true);
}
BENCHMARK(BM_FirstVisit_DrawnAhead)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

// What the loop does on the main thread each time it goes idle: list the
// pictures of the views near the one on show and find them asked already.
void BM_PlanAhead(benchmark::State& state) {
  auto target = Target::offscreen();
  Game game;
  Level& level = game.openLevel(static_cast<int>(state.range(0)));
  const Letterbox box = Letterbox::fit(kWidth, kHeight);
  Compositor compositor(target->renderer);
  Waker waker(compositor);
  compositor.draw(stageLayers(game), box);
  compositor.drawAhead(layersAhead(level), box);
  waker.settle();
  for (auto _ : state) compositor.drawAhead(layersAhead(level), box);
  state.counters["views"] = level.sceneCount();
  // What the level's pictures drawn ahead take, beside the budget.
  state.counters["MB"] = static_cast<double>(compositor.bytesKept()) / (1 << 20);
  state.counters["budget_MB"] = static_cast<double>(compositor.budget()) / (1 << 20);
  state.counters["ahead"] = static_cast<double>(compositor.picturesAhead());
}
BENCHMARK(BM_PlanAhead)->DenseRange(1, 15)->Unit(benchmark::kMicrosecond);

// The first showing of a scene at this scale: every picture made by librsvg.
void BM_FirstShowing(benchmark::State& state) {
  auto target = Target::offscreen();
  AtTheLock at;
  Compositor compositor(target->renderer);
  at.game.level()->showScene(static_cast<int>(state.range(0)));
  std::vector<Layer> layers = stageLayers(at.game);
  for (auto _ : state) {
    compositor.forget();
    compositor.draw(layers, at.box);
    target->present();
  }
  state.counters["pictures"] = static_cast<double>(compositor.picturesKept());
  state.counters["MB"] = static_cast<double>(compositor.bytesKept()) / (1 << 20);
}
BENCHMARK(BM_FirstShowing)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

}  // namespace
