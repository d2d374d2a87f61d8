// Composes the window from the clips' pictures: each picture is rasterized by
// librsvg the first time it is needed at the window's scale and kept as an
// SDL texture. The stage is kept in a texture of its own, where a change is
// drawn again only where it shows (a dial's new frame redraws the dial's
// corner and nothing else); the stage is then copied into the letterbox.
//
// While the game waits, the pictures of the views the player may go to next
// are drawn ahead on a worker (DrawAhead) and kept here as textures, so that
// a first visit finds them made.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "app/desktop/DrawAhead.h"
#include "app/desktop/Layers.h"
#include "app/desktop/Letterbox.h"
#include "app/desktop/TextureCache.h"

namespace lockout::desktop {

class Compositor {
 public:
  // With `keepStage` false the stage is drawn whole into the window each time.
  explicit Compositor(SDL_Renderer* renderer, bool keepStage = true);
  ~Compositor();

  // Draws the window: the bars, and the stage brought up to date with
  // `layers`. The caller presents it.
  void draw(const std::vector<Layer>& layers, const Letterbox& box);
  // Drops every picture and the kept stage (the renderer lost its textures).
  void forget();

  // --- drawing ahead ---
  // Called on the worker when it has drawn something to keep (set before
  // the first drawAhead): it should wake the thread that draws the window.
  void onDrawnAhead(std::function<void()> wake) { wake_ = std::move(wake); }
  // Has the worker draw the pictures of `views` (the layers of each view,
  // most wanted first) that are not kept yet, at the scale last drawn. The
  // same views asked again change nothing.
  void drawAhead(const std::vector<std::vector<Layer>>& views, const Letterbox& box);
  // Keeps what the worker has drawn since the last call, as textures, as far
  // as the budget allows; returns how many pictures it kept.
  int keepDrawnAhead();
  // Forgets the drawing ahead (the level closed): what was asked, and every
  // picture drawn ahead that no view has shown yet.
  void dropAhead();
  // True while the worker has pictures to draw or drawn ones to hand over.
  bool drawingAhead() const;
  // Pictures drawn ahead and kept that no view has shown yet.
  size_t picturesAhead() const;
  // Pictures drawn ahead that a view has since shown.
  long aheadShown() const { return aheadShown_; }
  // The most bytes of pictures kept; 0 for the default, which grows with the window.
  void setBudget(size_t bytes) { budgetSet_ = bytes; }
  size_t budget() const;

  long picturesMade() const { return cache_.made(); }
  size_t picturesKept() const { return cache_.size(); }
  size_t bytesKept() const { return bytes_; }
  // Milliseconds spent rasterizing since the start.
  double rasterMs() const { return rasterMs_; }
  // The share of the stage drawn again by the last draw (0 to 1).
  double lastRedrawn() const { return lastRedrawn_; }

 private:
  struct TextureFree {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };
  using Texture = std::unique_ptr<SDL_Texture, TextureFree>;
  struct Picture {
    Texture texture;  // null: nothing to draw
    SDL_Rect at{};    // in pixels from the stage's corner
    bool opaque = false;
    bool ahead = false;  // drawn ahead, and no view has shown it yet
    size_t bytes() const { return static_cast<size_t>(at.w) * static_cast<size_t>(at.h) * 4; }
  };
  // A layer as it lies on the stage: its picture and the pixels it touches.
  struct Placed {
    Layer layer;
    const Picture* picture = nullptr;  // null for the dimming
    SDL_Rect touches{};
  };

  Picture& picture(const Layer& layer, double scale);
  Picture make(const Layer& layer, double scale);
  Picture fromBitmap(const Bitmap& bm);
  // Drops pictures that nothing on show or wanted ahead uses; true when
  // `bytes` more then fit within the budget.
  bool makeRoom(size_t bytes);
  std::vector<Placed> place(const std::vector<Layer>& layers, const Letterbox& box);
  SDL_Rect damage(const std::vector<Placed>& now) const;
  void paint(const std::vector<Placed>& placed, const SDL_Rect& within, int left, int top,
             double scale);
  void keepWithinBudget(const std::vector<Placed>& now);

  SDL_Renderer* renderer_;
  TextureCache<Picture> cache_;
  int scaleKey_ = 0;
  Texture stage_;
  bool stageFailed_ = false;  // no render targets: the stage is drawn whole into the window
  std::vector<Placed> drawn_;
  double rasterMs_ = 0;
  double lastRedrawn_ = 0;
  size_t bytes_ = 0;  // of every picture kept
  size_t budgetSet_ = 0;
  size_t stageBytes_ = 0;  // of the stage last drawn

  std::function<void()> wake_;
  std::unique_ptr<DrawAhead> ahead_;  // made at the first drawAhead
  // What the worker was asked for and has not handed over yet.
  std::map<PictureKey, std::shared_ptr<const Drawing>> asked_;
  std::vector<PictureKey> wantedOrder_;  // of the last drawAhead
  std::set<PictureKey> wanted_;
  long aheadShown_ = 0;
};

}  // namespace lockout::desktop
