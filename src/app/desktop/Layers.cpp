#include "app/desktop/Layers.h"

#include <algorithm>
#include <cmath>

#include "display/ArtDocument.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/PictureWindow.h"
#include "frame/Scene.h"
#include "frame/TapRipple.h"
#include "frame/Texts.h"

namespace lockout::desktop {

namespace {

void addClip(std::vector<Layer>& out, const Clip& clip);

Layer picture(Layer::Kind kind, const ArtDocument& doc, int element, int frame = 1,
              std::string text = {}) {
  Layer l;
  l.kind = kind;
  l.art = &doc;
  l.key.art = &doc;
  l.key.element = element;
  l.key.frame = frame;
  l.key.text = std::move(text);
  return l;
}

// A clip's art, piece by piece; then any child that brings art of its own.
void addArt(std::vector<Layer>& out, const Clip& clip) {
  const ArtDocument& doc = *clip.art;
  const auto& elements = doc.elements();
  std::vector<const Clip*> byElement(elements.size(), nullptr);
  for (const auto& c : clip.children())
    if (c->art == clip.art && c->artElement >= 0)
      byElement[static_cast<size_t>(c->artElement)] = c.get();
  auto run = [&](int k) { out.push_back(picture(Layer::Kind::Art, doc, runBefore(k))); };
  for (size_t k = 0; k < elements.size(); ++k) {
    run(static_cast<int>(k));
    const Clip* c = byElement[k];
    // A piece taken out of its scene is not drawn at all.
    if (!c || !c->visible()) continue;
    Layer l = picture(Layer::Kind::Art, doc, static_cast<int>(k), c->frame(),
                      c->text() && elements[k].tag == "text" ? *c->text() : std::string());
    if (c->rotation() != 0) {
      l.rotation = c->rotation();
      l.pivot = c->pivot()
                    ? *c->pivot()
                    : elements[k].frameBounds.at(static_cast<size_t>(c->frame() - 1)).centre();
    }
    out.push_back(l);
  }
  run(static_cast<int>(elements.size()));
}

// What a clip draws when it shows, whether or not it shows now.
void addContent(std::vector<Layer>& out, const Clip& clip) {
  if (clip.art) addArt(out, clip);
  for (const auto& c : clip.children())
    if (c->art != clip.art || c->artElement < 0) addClip(out, *c);
}

void addClip(std::vector<Layer>& out, const Clip& clip) {
  if (clip.visible()) addContent(out, clip);
}

std::shared_ptr<const ArtDocument> itemSheet(Game& game, const Level& level) {
  try {
    return game.art("items/level" + std::to_string(level.number()) + ".svg");
  } catch (const std::exception&) {
    return nullptr;  // a level without its item sheet yet: the slots stay empty
  }
}

void addItem(std::vector<Layer>& out, const ArtDocument& sheet, int item, Rect place,
             double margin) {
  int el = sheet.indexOf("item" + std::to_string(item));
  if (el < 0) return;
  // The place is part of the key: the same item in another slot is another picture.
  out.push_back(picture(Layer::Kind::Item, sheet, el, 1,
                        std::to_string(place.x0) + " " + std::to_string(place.y0) + " " +
                            std::to_string(place.x1) + " " + std::to_string(place.y1) + " " +
                            std::to_string(margin)));
  out.back().place = place;
  out.back().margin = margin;
}

Layer svg(std::string content) {
  Layer l;
  l.kind = Layer::Kind::Svg;
  l.key.text = std::move(content);
  return l;
}

std::string rect(Rect r, const std::string& style) {
  return "<rect x=\"" + std::to_string(r.x0) + "\" y=\"" + std::to_string(r.y0) + "\" width=\"" +
         std::to_string(r.width()) + "\" height=\"" + std::to_string(r.height()) + "\" " + style +
         "/>";
}

// As the stills draw them: the scene, the hotspot finder's outlines, the
// overlay (with the large view's panel), the held items, and the large item
// above all of it.
void addLevel(std::vector<Layer>& out, Game& game, Level& level) {
  addClip(out, level.current());
  if (level.hotspotsShown()) {
    std::string outlines;
    for (Clip* c : level.hotspots())
      outlines +=
          rect(c->hitArea(),
               "fill=\"#f2c14e\" fill-opacity=\"0.18\" stroke=\"#f2c14e\" stroke-width=\"4\" "
               "stroke-dasharray=\"12 8\"");
    if (!outlines.empty()) out.push_back(svg(std::move(outlines)));
  }
  addClip(out, level.ui);
  auto sheet = itemSheet(game, level);
  if (!sheet) return;
  for (const auto& c : level.ui.children())
    if (c->name().rfind("slot", 0) == 0 && c->num > 0 && c->visible())
      addItem(out, *sheet, c->num, c->frameBounds(1), 6);
  // The overlay's art draws the large view and its controls; the item lies on it.
  if (level.ui.bigItemOnShow())
    addItem(out, *sheet, level.ui.bigItem()->num, LevelUi::bigItemPanel(), 40);
}

// The ripple of the last tap, in steps of a few frames, each a small picture
// of its own corner of the stage.
void addRipple(std::vector<Layer>& out, const Level& level) {
  const Tap* tap = level.ui.liveTap();
  if (!tap) return;
  constexpr double kStepMs = 30;
  std::string ring = rippleSvg(*tap, std::floor(level.ui.tapAgeMs() / kStepMs) * kStepMs);
  if (ring.empty()) return;
  out.push_back(svg(std::move(ring)));
  constexpr double kReach = 56;  // the ring's largest radius, its stroke and its shake
  out.back().place = Rect::of(tap->at.x - kReach, tap->at.y - kReach, 2 * kReach, 2 * kReach);
}

}  // namespace

std::vector<int> viewsAhead(Level& level) {
  std::vector<int> out;
  auto add = [&](int index) {
    if (index == level.currentIndex() || index < 0 || index >= level.sceneCount()) return;
    if (std::find(out.begin(), out.end(), index) == out.end()) out.push_back(index);
  };
  add(0);
  add(level.backScene);
  for (int i = 0; i < level.sceneCount(); ++i) add(i);
  return out;
}

std::vector<Layer> viewLayers(Level& level, int index) {
  std::vector<Layer> out;
  addContent(out, level.returnScene(index));
  // Away from the hub the overlay shows the back control, which the hub hides.
  const Clip* back = level.ui.child("back");
  if (index != 0 && back && back->art && back->artElement >= 0)
    out.push_back(picture(Layer::Kind::Art, *back->art, back->artElement, back->frame()));
  return out;
}

std::vector<Layer> bubbleLayers(Level& level) {
  std::vector<Layer> out;
  const Clip* panel = level.ui.child("tutorial_mc");
  const Clip* text = level.ui.child("bubbleText");
  if (!panel || !text || !panel->art || panel->artElement < 0 || !text->art || text->artElement < 0)
    return out;
  out.push_back(picture(Layer::Kind::Art, *panel->art, panel->artElement, panel->frame()));
  const auto& raw = level.texts().raw();
  auto bubbles = raw.find("bubbles");
  if (bubbles == raw.end() || !bubbles->is_object()) return out;
  for (const auto& [number, bubble] : bubbles->items()) {
    int n = 0;
    try {
      n = std::stoi(number);
    } catch (const std::exception&) {
      continue;
    }
    for (const std::string& line : level.texts().bubble(n, level.game().language))
      if (!line.empty())
        out.push_back(picture(Layer::Kind::Art, *text->art, text->artElement, text->frame(), line));
  }
  return out;
}

// The notebook's count as the next page will show it, with its badge: a way
// into a view may add a page.
std::vector<Layer> nextNoteLayers(Level& level) {
  std::vector<Layer> out;
  const Clip* badge = level.ui.child("notebookBadge");
  const Clip* count = level.ui.child("notebookCount");
  if (!badge || !count || !badge->art || badge->artElement < 0 || !count->art ||
      count->artElement < 0)
    return out;
  out.push_back(picture(Layer::Kind::Art, *badge->art, badge->artElement, badge->frame()));
  out.push_back(picture(Layer::Kind::Art, *count->art, count->artElement, count->frame(),
                        std::to_string(level.notebook().pages().size() + 1)));
  return out;
}

std::vector<std::vector<Layer>> layersAhead(Level& level) {
  std::vector<std::vector<Layer>> out;
  for (int index : viewsAhead(level)) {
    out.push_back(viewLayers(level, index));
    // The bubble and the notebook's count are small and a way into a view
    // may bring either up.
    if (out.size() == 1) {
      out.push_back(bubbleLayers(level));
      out.push_back(nextNoteLayers(level));
    }
  }
  return out;
}

std::vector<Layer> stageLayers(Game& game) {
  std::vector<Layer> out;
  for (const auto& window : game.stage().children()) {
    if (!window->visible()) continue;
    if (auto* level = dynamic_cast<Level*>(window.get())) {
      addLevel(out, game, *level);
      addRipple(out, *level);
    } else {
      Layer dim;
      dim.kind = Layer::Kind::Dim;
      out.push_back(dim);
      addClip(out, *window);
      if (auto* pictures = dynamic_cast<PictureWindow*>(window.get());
          pictures && !pictures->picturesSvg().empty())
        out.push_back(svg(pictures->picturesSvg()));
    }
  }
  return out;
}

}  // namespace lockout::desktop
