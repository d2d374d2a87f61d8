// The desktop game's window and its loop: presses from the mouse and from
// fingers, full clicks for the rating prompt, the game's clock driven by real
// time, and a redraw only when what the window shows has changed. Between
// events and due timers the loop sleeps, so an idle game uses no CPU.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/desktop/Audio.h"
#include "app/desktop/Compositor.h"
#include "app/desktop/Layers.h"
#include "app/desktop/Letterbox.h"

namespace lockout {
class Clip;
class Game;
class Level;
}  // namespace lockout

namespace lockout::desktop {

// No window can be opened (no display, or the video driver refused).
class NoDisplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  int width = 0, height = 0;  // 0: a size that fits the screen
  // Silent for this run whatever the sound setting says (the setting, and
  // what the game shows of it, stay the player's).
  bool mute = false;
};

class Window {
 public:
  Window(Game& game, const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Plays a script of the headless player in the window, its trace to
  // `trace`; throws ScriptError at the first line that cannot be carried out.
  void replay(std::istream& script, const std::string& name, std::ostream& trace);
  // Saves the stage as the window shows it now; throws std::runtime_error.
  void screenshot(const std::filesystem::path& png);
  // Runs until the player leaves (Escape or the window's close button).
  void run();
  // What the M key does; by default it turns the game's sound on or off.
  std::function<void()> onSoundKey;
  // What Escape does: true when it went back one step, false to leave the
  // game (as it does when this is not set).
  std::function<bool()> onBackKey;
  // Handles the events already waiting, without waiting for more.
  void handlePending();
  // False once the player has left (Escape on the menu, the close button).
  bool running() const { return running_; }
  // Draws the window when what it shows has changed (or whatever it shows,
  // with `force`); the loop does it after every event.
  void redraw(bool force);
  // Asks for the views near the one on show to be drawn while the game waits;
  // the loop does it each time it goes idle.
  void drawAhead();
  const Compositor& compositor() const { return *compositor_; }

 private:
  void handle(const SDL_Event& e);
  void pressAt(Point p);
  void releaseAt(Point p);
  void advanceClock();
  Letterbox letterbox() const;
  Point stagePoint(double x, double y) const;

  bool audible() const;

  Game& game_;
  bool mute_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Compositor> compositor_;
  std::unique_ptr<Audio> audio_;  // opened once the window is there
  int listener_ = 0;
  std::vector<Layer> shown_;
  bool stale_ = true;  // the window must be drawn whatever the layers say
  bool running_ = true;
  Uint64 lastTick_ = 0;
  // The event the drawing ahead wakes the loop with, when it has pictures to keep.
  Uint32 drawnAhead_ = 0;
  const Level* aheadFor_ = nullptr;  // the level its pictures are of
  bool levelOpened_ = false;
  // When the sound device may close, a while after the last cue (0: it is closed).
  Uint64 quietAt_ = 0;
};

}  // namespace lockout::desktop
