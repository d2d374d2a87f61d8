#include "app/desktop/Layers.h"

#include "display/ArtDocument.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/Scene.h"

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

void addClip(std::vector<Layer>& out, const Clip& clip) {
  if (!clip.visible()) return;
  if (clip.art) addArt(out, clip);
  for (const auto& c : clip.children())
    if (c->art != clip.art || c->artElement < 0) addClip(out, *c);
}

void addItems(std::vector<Layer>& out, Game& game, Level& level) {
  std::shared_ptr<const ArtDocument> sheet;
  try {
    sheet = game.art("items/level" + std::to_string(level.number()) + ".svg");
  } catch (const std::exception&) {
    return;  // a level without its item sheet yet: the slots stay empty
  }
  for (const auto& c : level.ui.children()) {
    if (c->name().rfind("slot", 0) != 0 || c->num <= 0 || !c->visible()) continue;
    int el = sheet->indexOf("item" + std::to_string(c->num));
    if (el < 0) continue;
    // Every slot has the same size, so one picture of an item serves them all.
    out.push_back(picture(Layer::Kind::Item, *sheet, el));
    out.back().place = c->frameBounds(1);
  }
}

}  // namespace

std::vector<Layer> stageLayers(Game& game) {
  std::vector<Layer> out;
  for (const auto& window : game.stage().children()) {
    if (!window->visible()) continue;
    if (auto* level = dynamic_cast<Level*>(window.get())) {
      addClip(out, level->current());
      addClip(out, level->ui);
      addItems(out, game, *level);
    } else {
      Layer dim;
      dim.kind = Layer::Kind::Dim;
      out.push_back(dim);
      addClip(out, *window);
    }
  }
  return out;
}

}  // namespace lockout::desktop
