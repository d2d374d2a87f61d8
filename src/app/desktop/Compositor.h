// Composes the window from the clips' pictures: each picture is rasterized by
// librsvg the first time it is needed at the window's scale, kept as an SDL
// texture, and copied (turned, for a tile) into the letterboxed stage.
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
  explicit Compositor(SDL_Renderer* renderer);

  // Draws the whole window: bars, stage, every layer from the bottom up.
  void draw(const std::vector<Layer>& layers, const Letterbox& box);
  // Makes every picture of `layers` now, so that the first press on a scene
  // does not wait for it.
  void prepare(const std::vector<Layer>& layers, const Letterbox& box);
  void forget() { cache_.clear(); }

  long picturesMade() const { return cache_.made(); }
  size_t picturesKept() const { return cache_.size(); }
  // Milliseconds spent rasterizing since the start.
  double rasterMs() const { return rasterMs_; }

 private:
  struct TextureFree {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };
  struct Picture {
    std::unique_ptr<SDL_Texture, TextureFree> texture;  // null: nothing to draw
    SDL_Rect at{};  // in pixels from the stage's corner
    bool opaque = false;
  };
  const Picture& picture(const Layer& layer, int scaleKey, double scale);
  Picture make(const Layer& layer, double scale);

  SDL_Renderer* renderer_;
  TextureCache<Picture> cache_;
  int scaleKey_ = 0;
  double rasterMs_ = 0;
};

}  // namespace lockout::desktop
