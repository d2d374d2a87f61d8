#include "app/desktop/Window.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/play/Script.h"
#include "display/HitTest.h"
#include "frame/Game.h"
#include "frame/Level.h"

namespace lockout::desktop {

namespace {

constexpr Uint64 kKeepSoundMs = 3000;

bool named(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v;
}

// SDL would fall back to drawing off screen, where nobody sees the game.
void requireDisplay() {
#if defined(__linux__) || defined(__FreeBSD__)
  if (!named("SDL_VIDEODRIVER") && !named("DISPLAY") && !named("WAYLAND_DISPLAY"))
    throw NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplay(SDL_GetError());
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!named("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw NoDisplay("SDL found only its " + driver + " video driver");
  }
}

}  // namespace

Window::Window(Game& game, const WindowOptions& options) : game_(game), mute_(options.mute) {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  requireDisplay();
  int w = options.width, h = options.height;
  if (w <= 0 || h <= 0) {
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &usable);
    startingSize(usable.w, usable.h, w, h);
  }
  window_ = SDL_CreateWindow("Lockout", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw NoDisplay(why);
  }
  SDL_SetWindowMinimumSize(window_, 240, 160);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw NoDisplay(why);
  }
  compositor_ = std::make_unique<Compositor>(renderer_);
  drawnAhead_ = SDL_RegisterEvents(1);
  if (drawnAhead_ != static_cast<Uint32>(-1)) {
    compositor_->onDrawnAhead([type = drawnAhead_] {
      SDL_Event e{};
      e.type = type;
      SDL_PushEvent(&e);  // safe from the worker; wakes the loop
    });
  }
  // Moving the pointer changes nothing in this game: let it not wake the loop.
  SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
  SDL_EventState(SDL_FINGERMOTION, SDL_IGNORE);
  audio_ = std::make_unique<Audio>();
  // The player's sound setting decides, cue by cue; a tap that changed
  // nothing has a soft cue of its own.
  game_.answersTaps = true;
  listener_ = game_.listen([this](const Event& e) {
    if (e.kind == Event::Kind::LevelOpened) levelOpened_ = true;
    const bool nothing = e.kind == Event::Kind::NothingHappens;
    if ((e.kind != Event::Kind::Sound && !nothing) || !audible()) return;
    // "nothing happens" names its cue when it is not the plain one ("locked").
    const std::string_view cue = !nothing         ? std::string_view(e.name)
                                 : e.name.empty() ? std::string_view("nothing")
                                                  : std::string_view(e.name);
    double ms = audio_->play(cue);
    // The device stays open a few seconds, for the next cue to sound at once.
    if (ms > 0)
      quietAt_ = std::max(quietAt_, SDL_GetTicks64() + static_cast<Uint64>(ms) + kKeepSoundMs);
  });
  onSoundKey = [this] { game_.soundOn = !game_.soundOn; };
  lastTick_ = SDL_GetTicks64();
}

Window::~Window() {
  game_.unlisten(listener_);
  audio_.reset();
  compositor_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Letterbox Window::letterbox() const {
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  return Letterbox::fit(pw, ph);
}

Point Window::stagePoint(double x, double y) const {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  return letterbox().toStage(x, y, ww, pw);
}

void Window::advanceClock() {
  Uint64 now = SDL_GetTicks64();
  if (now > lastTick_) game_.clock().advance(static_cast<double>(now - lastTick_));
  lastTick_ = now;
}

void Window::redraw(bool force) {
  std::vector<Layer> layers = stageLayers(game_);
  if (!force && !stale_ && layers == shown_) return;
  compositor_->draw(layers, letterbox());
  SDL_RenderPresent(renderer_);
  shown_ = std::move(layers);
  stale_ = false;
}

// Only while the running level is the window on top: a press elsewhere (a
// shell window above it) leads to none of its views.
void Window::drawAhead() {
  Level* level = game_.level();
  if (level != aheadFor_ || levelOpened_) {
    compositor_->dropAhead();
    aheadFor_ = level;
    levelOpened_ = false;
  }
  if (drawnAhead_ == static_cast<Uint32>(-1) || !level || game_.stage().children().empty() ||
      game_.stage().children().back().get() != level)
    return;
  compositor_->drawAhead(layersAhead(*level), letterbox());
}

void Window::pressAt(Point p) {
  Letterbox box;
  if (!box.onStage(p)) return;  // a press on the bars
  game_.press(p);
}

void Window::releaseAt(Point p) {
  Letterbox box;
  if (!box.onStage(p)) return;
  game_.release(p);
}

void Window::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat && !(onBackKey && onBackKey()))
        running_ = false;
      if (e.key.keysym.sym == SDLK_m && !e.key.repeat && onSoundKey) {
        onSoundKey();
        if (!audible()) audio_->stop();
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Touches arrive as fingers too; their copies as mouse buttons are dropped.
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        pressAt(stagePoint(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        releaseAt(stagePoint(e.button.x, e.button.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window_, &ww, &wh);
      Point p = stagePoint(e.tfinger.x * ww, e.tfinger.y * wh);
      if (e.type == SDL_FINGERDOWN)
        pressAt(p);
      else
        releaseAt(p);
      break;
    }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // The renderer lost its textures: every picture is made again.
      compositor_->forget();
      stale_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
          e.window.event == SDL_WINDOWEVENT_RESTORED)
        stale_ = true;
      break;
    default:
      if (e.type == drawnAhead_) compositor_->keepDrawnAhead();
      break;
  }
}

void Window::run() {
  // The sound is made now rather than at the first cue, which would lag.
  if (audible()) {
    audio_->open();
    if (audio_->isOpen()) quietAt_ = SDL_GetTicks64() + kKeepSoundMs;
  }
  lastTick_ = SDL_GetTicks64();
  redraw(true);
  while (running_) {
    SDL_Event e;
    // Asleep until an event, the next timer of the game, or the time to
    // close the sound device.
    Clock::Micros wait = -1;
    if (auto due = game_.clock().untilNext()) wait = *due;
    // A ripple on show moves on every few frames, and goes when it is over.
    if (Level* level = game_.level(); level && level->ui.liveTap()) {
      constexpr double kRippleStepMs = 30;
      double left = level->ui.liveTap()->lastsMs() - level->ui.tapAgeMs();
      auto step = static_cast<Clock::Micros>(std::min(kRippleStepMs, left) * 1000) + 1000;
      wait = wait < 0 ? step : std::min(wait, step);
    } else {
      // Nothing moves until the next event: the worker may draw.
      drawAhead();
    }
    if (quietAt_ != 0) {
      Uint64 now = SDL_GetTicks64();
      Clock::Micros quiet = quietAt_ > now ? static_cast<Clock::Micros>(quietAt_ - now) * 1000 : 0;
      wait = wait < 0 ? quiet : std::min(wait, quiet);
    }
    int got =
        wait < 0 ? SDL_WaitEvent(&e)
                 : SDL_WaitEventTimeout(
                       &e, static_cast<int>(std::min<Clock::Micros>((wait + 999) / 1000, 1 << 30)));
    if (quietAt_ != 0 && SDL_GetTicks64() >= quietAt_)
      quietAt_ = audio_->closeWhenQuiet() ? 0 : SDL_GetTicks64() + 500;
    // Timers fall due before the event is handled, as they would have in real time.
    advanceClock();
    if (got) {
      handle(e);
      while (running_ && SDL_PollEvent(&e)) handle(e);
    }
    advanceClock();
    redraw(false);
  }
}

// A resumed room's kept presses are played again in silence.
bool Window::audible() const {
  return game_.soundOn && !mute_ && !game_.replaying;
}

void Window::handlePending() {
  SDL_Event e;
  while (running_ && SDL_PollEvent(&e)) handle(e);
}

void Window::replay(std::istream& script, const std::string& name, std::ostream& trace) {
  ScriptRunner runner(game_, trace);
  std::string line;
  int number = 0;
  // The script keeps time itself (its `wait` commands); real time starts after it.
  while (std::getline(script, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    try {
      runner.run(line);
    } catch (const ScriptError& e) {
      throw ScriptError(name + ":" + std::to_string(number) + ": " + e.what());
    }
    handlePending();
    redraw(false);
  }
  lastTick_ = SDL_GetTicks64();
}

void Window::screenshot(const std::filesystem::path& png) {
  Letterbox box = letterbox();
  compositor_->draw(stageLayers(game_), box);
  SDL_Rect stage{static_cast<int>(box.left), static_cast<int>(box.top), box.width, box.height};
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, box.width, box.height);
  cairo_surface_flush(surface);
  int rc = SDL_RenderReadPixels(renderer_, &stage, SDL_PIXELFORMAT_ARGB8888,
                                cairo_image_surface_get_data(surface),
                                cairo_image_surface_get_stride(surface));
  cairo_surface_mark_dirty(surface);
  SDL_RenderPresent(renderer_);
  cairo_status_t status =
      rc == 0 ? cairo_surface_write_to_png(surface, png.c_str()) : CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (rc != 0) throw std::runtime_error(std::string("cannot read the window: ") + SDL_GetError());
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(png.string() +
                             ": cannot write the picture: " + cairo_status_to_string(status));
}

}  // namespace lockout::desktop
