#include "app/desktop/Compositor.h"

#include <algorithm>
#include <chrono>

#include "app/desktop/Rasterizer.h"
#include "display/ArtDocument.h"

namespace lockout::desktop {

namespace {

// Strokes, shadows and text reach past the geometry that the core measures;
// the picture is drawn with room to spare and then cut down to what it covers.
constexpr double kMargin = 24;

Rect grown(Rect r, double dx, double dy) { return {r.x0 - dx, r.y0 - dy, r.x1 + dx, r.y1 + dy}; }

const Rect kStage = Rect::of(0, 0, 960, 640);

}  // namespace

Compositor::Compositor(SDL_Renderer* renderer) : renderer_(renderer) {}

Compositor::Picture Compositor::make(const Layer& layer, double scale) {
  const ArtDocument& doc = *layer.art;
  std::string defs, content;
  doc.writeDefs(defs);
  Rect region = kStage;
  if (layer.kind == Layer::Kind::Item) {
    const auto& el = doc.elements().at(static_cast<size_t>(layer.key.element));
    Rect from = el.frameBounds.at(0), to = layer.place;
    if (from.empty() || to.empty()) return {};
    // As the stills do: the item fitted into its slot with a small margin.
    const double margin = 6;
    double s = std::min((to.width() - 2 * margin) / from.width(),
                        (to.height() - 2 * margin) / from.height());
    double tx = to.centre().x - s * from.centre().x, ty = to.centre().y - s * from.centre().y;
    content = "<g transform=\"translate(" + std::to_string(tx) + " " + std::to_string(ty) +
              ") scale(" + std::to_string(s) + ")\">";
    doc.writeElement(content, layer.key.element);
    content += "</g>";
    region = grown(to, 2, 2);
  } else if (layer.key.element < 0) {
    doc.writeUnnamedBefore(content, -1 - layer.key.element);
  } else {
    const auto& el = doc.elements().at(static_cast<size_t>(layer.key.element));
    doc.writeElement(content, layer.key.element, layer.key.frame,
                     el.tag == "text" ? &layer.key.text : nullptr);
    Rect b = el.frameBounds.at(static_cast<size_t>(layer.key.frame - 1));
    if (el.tag == "text") {
      // The art's own words measure a text, not the clip's, which may be
      // longer and wrap onto more lines: give it the stage below its top.
      if (!b.empty()) region = {kStage.x0, b.y0 - kMargin, kStage.x1, kStage.y1};
    } else if (!b.empty()) {
      region = grown(b, kMargin, kMargin);
    }
  }
  if (content.empty()) return {};

  auto start = std::chrono::steady_clock::now();
  Bitmap bm = rasterize(defs, content, region, scale);
  Picture pic;
  if (!bm.empty()) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, bm.width, bm.height);
    if (t) {
      SDL_UpdateTexture(t, nullptr, bm.pixels.data(), bm.width * 4);
      pic.texture.reset(t);
      pic.at = {bm.left, bm.top, bm.width, bm.height};
      pic.opaque = bm.opaque;
    }
  }
  rasterMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                   .count();
  return pic;
}

const Compositor::Picture& Compositor::picture(const Layer& layer, int scaleKey, double scale) {
  PictureKey key = layer.key;
  key.scale = scaleKey;
  return cache_.get(key, [&] { return make(layer, scale); });
}

void Compositor::prepare(const std::vector<Layer>& layers, const Letterbox& box) {
  int scaleKey = PictureKey::scaleKey(box.scale);
  for (const Layer& l : layers)
    if (l.kind != Layer::Kind::Dim) picture(l, scaleKey, box.scale);
}

void Compositor::draw(const std::vector<Layer>& layers, const Letterbox& box) {
  const int scaleKey = PictureKey::scaleKey(box.scale);
  if (scaleKey != scaleKey_) {
    cache_.keepScale(scaleKey);  // the window changed size: the old pictures are of no use
    scaleKey_ = scaleKey;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const int left = static_cast<int>(box.left), top = static_cast<int>(box.top);
  SDL_Rect stage{left, top, box.width, box.height};
  SDL_RenderSetClipRect(renderer_, &stage);
  for (const Layer& l : layers) {
    if (l.kind == Layer::Kind::Dim) {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 115);
      SDL_RenderFillRect(renderer_, &stage);
      continue;
    }
    const Picture& pic = picture(l, scaleKey, box.scale);
    if (!pic.texture) continue;
    SDL_Rect dst{left + pic.at.x, top + pic.at.y, pic.at.w, pic.at.h};
    // A picture without a see-through pixel is copied as it is, which is
    // cheaper; turned, its corners must still let the scene show through.
    SDL_SetTextureBlendMode(pic.texture.get(), pic.opaque && l.rotation == 0 ? SDL_BLENDMODE_NONE
                                                                             : SDL_BLENDMODE_BLEND);
    if (l.rotation == 0) {
      SDL_RenderCopy(renderer_, pic.texture.get(), nullptr, &dst);
    } else {
      SDL_Point centre{static_cast<int>(l.pivot.x * box.scale + 0.5) - pic.at.x,
                       static_cast<int>(l.pivot.y * box.scale + 0.5) - pic.at.y};
      SDL_RenderCopyEx(renderer_, pic.texture.get(), nullptr, &dst, l.rotation, &centre,
                       SDL_FLIP_NONE);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace lockout::desktop
