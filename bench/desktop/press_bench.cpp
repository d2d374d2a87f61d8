// From a press to the composed frame at 1920 by 1280: the hit test, the
// scene's handler, the list of pictures, and the composition of the window
// from the kept textures. The pictures are made before the clock runs;
// making them the first time (librsvg) is measured apart, per scene.
//
// The press is on a dial of Level 1's box lock: every press shows the dial's
// next frame, so every press changes what the window shows.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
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
