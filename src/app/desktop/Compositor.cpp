#include "app/desktop/Compositor.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

#include "app/desktop/Rasterizer.h"
#include "display/ArtDocument.h"

namespace lockout::desktop {

namespace {

// Strokes, shadows and text reach past the geometry that the core measures;
// the picture is drawn with room to spare and then cut down to what it covers.
constexpr double kMargin = 24;

Rect grown(Rect r, double dx, double dy) {
  return {r.x0 - dx, r.y0 - dy, r.x1 + dx, r.y1 + dy};
}

const Rect kStage = Rect::of(0, 0, 960, 640);

}  // namespace

Compositor::Compositor(SDL_Renderer* renderer, bool keepStage)
    : renderer_(renderer), stageFailed_(!keepStage) {}

namespace {

// The SVG of one layer and the part of the stage it may cover.
void layerContent(const Layer& layer, std::string& defs, std::string& content, Rect& region) {
  region = kStage;
  if (layer.kind == Layer::Kind::Svg) {
    content = layer.key.text;
    // Markup that keeps to a corner of the stage (a ripple) says which.
    if (!layer.place.empty()) region = layer.place;
    return;
  }
  const ArtDocument& doc = *layer.art;
  doc.writeDefs(defs);
  const int k = layer.key.element;
  if (layer.kind == Layer::Kind::Item) {
    Rect from = doc.elements().at(static_cast<size_t>(k)).frameBounds.at(0), to = layer.place;
    if (from.empty() || to.empty()) return;
    // As the stills do: the item fitted into its place, keeping its margin.
    const double m = layer.margin;
    double s = std::min((to.width() - 2 * m) / from.width(), (to.height() - 2 * m) / from.height());
    double tx = to.centre().x - s * from.centre().x, ty = to.centre().y - s * from.centre().y;
    content = "<g transform=\"translate(" + std::to_string(tx) + " " + std::to_string(ty) +
              ") scale(" + std::to_string(s) + ")\">";
    doc.writeElement(content, k);
    content += "</g>";
    region = grown(to, 2, 2);
  } else if (k < 0) {
    doc.writeUnnamedBefore(content, -1 - k);
  } else {
    const auto& el = doc.elements().at(static_cast<size_t>(k));
    doc.writeElement(content, k, layer.key.frame, el.tag == "text" ? &layer.key.text : nullptr);
    Rect b = el.frameBounds.at(static_cast<size_t>(layer.key.frame - 1));
    if (el.tag == "text") {
      // The art's own words measure a text, not the clip's, which may be
      // longer and wrap onto more lines: give it the stage below its top.
      if (!b.empty()) region = {kStage.x0, b.y0 - kMargin, kStage.x1, kStage.y1};
    } else if (!b.empty()) {
      region = grown(b, kMargin, kMargin);
    }
  }
}

}  // namespace

Compositor::~Compositor() = default;

Compositor::Picture Compositor::fromBitmap(const Bitmap& bm) {
  Picture pic;
  if (bm.empty()) return pic;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     bm.width, bm.height);
  if (!t) return pic;
  SDL_UpdateTexture(t, nullptr, bm.pixels.data(), bm.width * 4);
  pic.texture.reset(t);
  pic.at = {bm.left, bm.top, bm.width, bm.height};
  pic.opaque = bm.opaque;
  bytes_ += pic.bytes();
  return pic;
}

Compositor::Picture Compositor::make(const Layer& layer, double scale) {
  std::string defs, content;
  Rect region;
  layerContent(layer, defs, content, region);
  if (content.empty()) return {};

  auto start = std::chrono::steady_clock::now();
  Picture pic = fromBitmap(rasterize(defs, content, region, scale));
  rasterMs_ +=
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return pic;
}

Compositor::Picture& Compositor::picture(const Layer& layer, double scale) {
  PictureKey key = layer.key;
  key.scale = scaleKey_;
  return cache_.get(key, [&] { return make(layer, scale); });
}

void Compositor::forget() {
  drawn_.clear();
  stage_.reset();
  cache_.clear();
  bytes_ = 0;
  // What the worker draws now would be made into textures that are lost too.
  if (ahead_) ahead_->drop();
  asked_.clear();
  wantedOrder_.clear();
  wanted_.clear();
}

size_t Compositor::budget() const {
  return budgetSet_ ? budgetSet_ : std::max<size_t>(256u << 20, 12 * stageBytes_);
}

// Pictures of rooms left behind go once they take more memory than a level's
// worth (about a dozen pictures the size of the stage); what is on show stays.
// The pictures drawn ahead for the views near this one go last. A picture
// with nothing to draw frees nothing and stays, so that it is not read again.
void Compositor::keepWithinBudget(const std::vector<Placed>& now) {
  const size_t most = budget();
  if (bytes_ <= most) return;
  std::set<const Picture*> shown;
  for (const Placed& p : now) shown.insert(p.picture);
  for (bool evenWanted : {false, true}) {
    cache_.dropIf([&](const PictureKey& key, const Picture& pic) {
      if (!pic.texture || shown.count(&pic) || (!evenWanted && wanted_.count(key))) return false;
      bytes_ -= pic.bytes();
      return true;
    });
    if (bytes_ <= most) return;
  }
}

bool Compositor::makeRoom(size_t bytes) {
  const size_t most = budget();
  if (bytes_ + bytes <= most) return true;
  std::set<const Picture*> shown;
  for (const Placed& p : drawn_) shown.insert(p.picture);
  cache_.dropIf([&](const PictureKey& key, const Picture& pic) {
    if (!pic.texture || shown.count(&pic) || wanted_.count(key)) return false;
    bytes_ -= pic.bytes();
    return true;
  });
  return bytes_ + bytes <= most;
}

void Compositor::drawAhead(const std::vector<std::vector<Layer>>& views, const Letterbox& box) {
  // Until a frame is drawn at this scale the kept pictures are of another.
  if (PictureKey::scaleKey(box.scale) != scaleKey_ || stageBytes_ == 0) return;
  std::vector<PictureKey> order;
  std::vector<const Layer*> layers;
  std::set<PictureKey> seen;
  for (const auto& view : views)
    for (const Layer& l : view) {
      if (l.kind == Layer::Kind::Dim) continue;
      PictureKey key = l.key;
      key.scale = scaleKey_;
      if (!seen.insert(key).second) continue;
      order.push_back(std::move(key));
      layers.push_back(&l);
    }
  if (order == wantedOrder_) return;
  wantedOrder_ = order;
  wanted_ = std::move(seen);

  std::vector<std::shared_ptr<const Drawing>> list;
  std::map<PictureKey, std::shared_ptr<const Drawing>> asked;
  for (size_t i = 0; i < order.size(); ++i) {
    const PictureKey& key = order[i];
    if (cache_.find(key)) continue;
    auto it = asked_.find(key);
    std::shared_ptr<const Drawing> d;
    if (it != asked_.end()) {
      d = it->second;
    } else {
      auto made = std::make_shared<Drawing>();
      made->key = key;
      made->scale = box.scale;
      layerContent(*layers[i], made->defs, made->content, made->region);
      if (made->content.empty()) {
        cache_.keep(key, {});  // nothing to draw, as make() finds too
        continue;
      }
      d = std::move(made);
    }
    asked.emplace(key, d);
    list.push_back(std::move(d));
  }
  asked_ = std::move(asked);
  if (!ahead_) ahead_ = std::make_unique<DrawAhead>(wake_);
  ahead_->ask(std::move(list));
}

int Compositor::keepDrawnAhead() {
  if (!ahead_) return 0;
  int kept = 0;
  for (Drawn& d : ahead_->take()) {
    // Asked for views the player has left since, or for another scale.
    if (asked_.erase(d.key) == 0 || d.failed || cache_.find(d.key)) continue;
    const size_t bytes = static_cast<size_t>(d.bitmap.width) * d.bitmap.height * 4;
    if (!makeRoom(bytes)) {
      // The budget is full: the rest would not be kept either.
      ahead_->ask({});
      asked_.clear();
      break;
    }
    Picture pic = fromBitmap(d.bitmap);
    pic.ahead = true;
    cache_.keep(d.key, std::move(pic));
    ++kept;
  }
  return kept;
}

void Compositor::dropAhead() {
  if (ahead_) ahead_->drop();
  asked_.clear();
  wantedOrder_.clear();
  wanted_.clear();
  cache_.dropIf([&](const PictureKey&, const Picture& pic) {
    if (!pic.ahead) return false;
    bytes_ -= pic.bytes();
    return true;
  });
}

bool Compositor::drawingAhead() const {
  return !asked_.empty();
}

size_t Compositor::picturesAhead() const {
  size_t n = 0;
  cache_.each([&](const PictureKey&, const Picture& pic) { n += pic.ahead; });
  return n;
}

namespace {

SDL_Rect turned(const SDL_Rect& r, double degrees, SDL_Point centre) {
  const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (auto [x, y] : {std::pair{0, 0}, {r.w, 0}, {0, r.h}, {r.w, r.h}}) {
    double dx = x - centre.x, dy = y - centre.y;
    double px = r.x + centre.x + dx * c - dy * s, py = r.y + centre.y + dx * s + dy * c;
    x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
  }
  // A pixel to spare for the renderer's rounding.
  int l = static_cast<int>(std::floor(x0)) - 1, t = static_cast<int>(std::floor(y0)) - 1;
  return {l, t, static_cast<int>(std::ceil(x1)) + 1 - l, static_cast<int>(std::ceil(y1)) + 1 - t};
}

SDL_Point centreOf(const Layer& l, const SDL_Rect& at, double scale) {
  return {static_cast<int>(l.pivot.x * scale + 0.5) - at.x,
          static_cast<int>(l.pivot.y * scale + 0.5) - at.y};
}

void unite(SDL_Rect& into, const SDL_Rect& r) {
  if (r.w <= 0 || r.h <= 0) return;
  if (into.w <= 0 || into.h <= 0) {
    into = r;
    return;
  }
  SDL_UnionRect(&into, &r, &into);
}

}  // namespace

std::vector<Compositor::Placed> Compositor::place(const std::vector<Layer>& layers,
                                                  const Letterbox& box) {
  std::vector<Placed> out;
  out.reserve(layers.size());
  for (const Layer& l : layers) {
    if (l.kind == Layer::Kind::Dim) {
      out.push_back({l, nullptr, {0, 0, box.width, box.height}});
      continue;
    }
    Picture& pic = picture(l, box.scale);
    if (pic.ahead) {
      pic.ahead = false;  // a first visit takes what was drawn ahead for it
      ++aheadShown_;
    }
    if (!pic.texture) continue;
    SDL_Rect r = pic.at;
    if (l.rotation != 0) r = turned(pic.at, l.rotation, centreOf(l, pic.at, box.scale));
    out.push_back({l, &pic, r});
  }
  return out;
}

// The pixels where the stage kept differs from `now`: wherever a picture left,
// came, moved or changed.
SDL_Rect Compositor::damage(const std::vector<Placed>& now) const {
  SDL_Rect d{0, 0, 0, 0};
  std::vector<bool> matched(drawn_.size(), false);
  // Mostly the lists agree place by place; the search covers the rest.
  for (size_t i = 0; i < now.size(); ++i) {
    bool found = false;
    if (i < drawn_.size() && !matched[i] && drawn_[i].layer == now[i].layer) {
      matched[i] = found = true;
    } else {
      for (size_t j = 0; j < drawn_.size() && !found; ++j)
        if (!matched[j] && drawn_[j].layer == now[i].layer) matched[j] = found = true;
    }
    if (!found) unite(d, now[i].touches);
  }
  for (size_t j = 0; j < drawn_.size(); ++j)
    if (!matched[j]) unite(d, drawn_[j].touches);
  return d;
}

void Compositor::paint(const std::vector<Placed>& placed, const SDL_Rect& within, int left, int top,
                       double scale) {
  SDL_Rect clip{left + within.x, top + within.y, within.w, within.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer_, &clip);
  for (const Placed& p : placed) {
    if (!SDL_HasIntersection(&p.touches, &within)) continue;
    if (!p.picture) {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 115);
      SDL_RenderFillRect(renderer_, &clip);
      continue;
    }
    const Picture& pic = *p.picture;
    const Layer& l = p.layer;
    SDL_Rect dst{left + pic.at.x, top + pic.at.y, pic.at.w, pic.at.h};
    // A picture without a see-through pixel is copied as it is, which is
    // cheaper; turned, its corners must still let the scene show through.
    SDL_SetTextureBlendMode(pic.texture.get(), pic.opaque && l.rotation == 0 ? SDL_BLENDMODE_NONE
                                                                             : SDL_BLENDMODE_BLEND);
    if (l.rotation == 0) {
      SDL_RenderCopy(renderer_, pic.texture.get(), nullptr, &dst);
    } else {
      SDL_Point centre = centreOf(l, pic.at, scale);
      SDL_RenderCopyEx(renderer_, pic.texture.get(), nullptr, &dst, l.rotation, &centre,
                       SDL_FLIP_NONE);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Compositor::draw(const std::vector<Layer>& layers, const Letterbox& box) {
  const int scaleKey = PictureKey::scaleKey(box.scale);
  if (scaleKey != scaleKey_) {
    // The window changed size: the old pictures, those drawn ahead or being
    // drawn, and the kept stage are of no use.
    forget();
    scaleKey_ = scaleKey;
  }
  stageBytes_ = static_cast<size_t>(box.width) * static_cast<size_t>(box.height) * 4;
  std::vector<Placed> now = place(layers, box);
  keepWithinBudget(now);
  const SDL_Rect whole{0, 0, box.width, box.height};
  if (!stage_ && !stageFailed_) {
    stage_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   box.width, box.height));
    stageFailed_ = !stage_;
    drawn_.clear();
    if (stage_) {
      SDL_SetTextureBlendMode(stage_.get(), SDL_BLENDMODE_NONE);
      SDL_SetRenderTarget(renderer_, stage_.get());
      paint(now, whole, 0, 0, box.scale);
      drawn_ = now;
    }
  } else if (stage_) {
    SDL_Rect d = damage(now);
    SDL_Rect within{};
    lastRedrawn_ = 0;
    if (SDL_IntersectRect(&d, &whole, &within)) {
      SDL_SetRenderTarget(renderer_, stage_.get());
      paint(now, within, 0, 0, box.scale);
      lastRedrawn_ =
          static_cast<double>(within.w) * within.h / (static_cast<double>(box.width) * box.height);
    }
    drawn_ = std::move(now);
  }
  SDL_SetRenderTarget(renderer_, nullptr);

  // The bars, then the stage into the letterbox.
  const int left = static_cast<int>(box.left), top = static_cast<int>(box.top);
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  if (left > 0 || top > 0 || box.width < outW || box.height < outH || !stage_) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  if (stage_) {
    SDL_Rect dst{left, top, box.width, box.height};
    SDL_RenderCopy(renderer_, stage_.get(), nullptr, &dst);
  } else {
    paint(now, whole, left, top, box.scale);
    lastRedrawn_ = 1;
    drawn_ = std::move(now);  // what is on show, which drawing ahead must not drop
  }
}

}  // namespace lockout::desktop
