// Draws pictures before they are needed, on one worker thread, while the
// game waits for the player: the views one press away are then on hand when
// the player goes there. The worker gets nothing but the SVG text of each
// picture and its scale, and gives back pixels; the textures are made by
// whoever owns the renderer, on its own thread. Asleep when it has nothing to
// draw.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/desktop/Rasterizer.h"
#include "app/desktop/TextureCache.h"

namespace lockout::desktop {

// One picture to draw: everything the drawing needs, fixed once made.
struct Drawing {
  PictureKey key;
  std::string defs, content;
  Rect region;
  double scale = 1;
};

struct Drawn {
  PictureKey key;
  Bitmap bitmap;
  bool failed = false;  // librsvg could not read it: it is made again, and reported, when shown
};

class DrawAhead {
 public:
  // `ready` is called on the worker each time a drawing is done (to wake the
  // thread that takes it); it must be safe to call from any thread.
  explicit DrawAhead(std::function<void()> ready = {});
  ~DrawAhead();
  DrawAhead(const DrawAhead&) = delete;
  DrawAhead& operator=(const DrawAhead&) = delete;

  // What to draw next, most wanted first, in place of what was asked before.
  // A drawing under way is finished (and not drawn again if asked again).
  void ask(std::vector<std::shared_ptr<const Drawing>> drawings);
  // Forgets what was asked and what is drawn and not yet taken; a drawing
  // under way is thrown away when it is done.
  void drop();
  // The drawings done since the last call.
  std::vector<Drawn> take();
  // True while something asked is not yet drawn.
  bool busy() const;

 private:
  void work();

  std::function<void()> ready_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<const Drawing>> queue_;
  std::vector<Drawn> done_;
  std::shared_ptr<const Drawing> drawing_;  // under way
  unsigned long generation_ = 0;  // moves on at each drop
  bool stop_ = false;
  std::thread worker_;  // started at the first ask
};

}  // namespace lockout::desktop
