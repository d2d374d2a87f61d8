// Composes the window from the clips' pictures: each picture is rasterized by
// librsvg the first time it is needed at the window's scale and kept as an
// SDL texture. The stage is kept in a texture of its own, where a change is
// drawn again only where it shows (a dial's new frame redraws the dial's
// corner and nothing else); the stage is then copied into the letterbox.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "app/desktop/Layers.h"
#include "app/desktop/Letterbox.h"
#include "app/desktop/TextureCache.h"

namespace lockout::desktop {

class Compositor {
 public:
  // With `keepStage` false the stage is drawn whole into the window each time.
  explicit Compositor(SDL_Renderer* renderer, bool keepStage = true);

  // Draws the window: the bars, and the stage brought up to date with
  // `layers`. The caller presents it.
  void draw(const std::vector<Layer>& layers, const Letterbox& box);
  // Drops every picture and the kept stage (the renderer lost its textures).
  void forget();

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
    size_t bytes() const { return static_cast<size_t>(at.w) * static_cast<size_t>(at.h) * 4; }
  };
  // A layer as it lies on the stage: its picture and the pixels it touches.
  struct Placed {
    Layer layer;
    const Picture* picture = nullptr;  // null for the dimming
    SDL_Rect touches{};
  };

  const Picture& picture(const Layer& layer, double scale);
  Picture make(const Layer& layer, double scale);
  std::vector<Placed> place(const std::vector<Layer>& layers, const Letterbox& box);
  SDL_Rect damage(const std::vector<Placed>& now) const;
  void paint(const std::vector<Placed>& placed, const SDL_Rect& within, int left, int top,
             double scale);
  void keepWithinBudget(const std::vector<Placed>& now, const Letterbox& box);

  SDL_Renderer* renderer_;
  TextureCache<Picture> cache_;
  int scaleKey_ = 0;
  Texture stage_;
  bool stageFailed_ = false;  // no render targets: the stage is drawn whole into the window
  std::vector<Placed> drawn_;
  double rasterMs_ = 0;
  double lastRedrawn_ = 0;
  size_t bytes_ = 0;  // of every picture kept
};

}  // namespace lockout::desktop
