#include "frame/StageSvg.h"

#include <algorithm>

#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/Scene.h"

namespace lockout {

namespace {

// Draws `clip`'s document with each named child in the state of the clip of
// the same art element.
void writeClipArt(std::string& out, const Clip& clip) {
  if (!clip.art || !clip.visible()) return;
  std::vector<const Clip*> byElement(clip.art->elements().size(), nullptr);
  for (const auto& c : clip.children())
    if (c->art == clip.art && c->artElement >= 0) byElement[static_cast<size_t>(c->artElement)] = c.get();
  // Named children that are no longer in the tree (taken out) are not drawn.
  Clip gone;
  gone.setVisible(false);
  clip.art->writeContent(out, [&](int i) -> const Clip* {
    const Clip* c = byElement[static_cast<size_t>(i)];
    return c ? c : &gone;
  });
}

void writeItems(std::string& out, Game& game, Level& level) {
  std::shared_ptr<const ArtDocument> sheet;
  try {
    sheet = game.art("items/level" + std::to_string(level.number()) + ".svg");
  } catch (const std::exception&) {
    return;  // a level without its item sheet yet: the slots stay empty
  }
  for (const auto& c : level.ui.children()) {
    if (c->name().rfind("slot", 0) != 0 || c->num <= 0) continue;
    int el = sheet->indexOf("item" + std::to_string(c->num));
    if (el < 0) continue;
    Rect from = sheet->elements()[static_cast<size_t>(el)].frameBounds[0];
    Rect to = c->frameBounds(1);
    if (from.empty() || to.empty()) continue;
    const double margin = 6;
    double s = std::min((to.width() - 2 * margin) / from.width(), (to.height() - 2 * margin) / from.height());
    double tx = to.centre().x - s * from.centre().x, ty = to.centre().y - s * from.centre().y;
    out += "<g transform=\"translate(" + std::to_string(tx) + " " + std::to_string(ty) + ") scale(" +
           std::to_string(s) + ")\">";
    sheet->writeElement(out, el);
    out += "</g>";
  }
}

}  // namespace

std::string stageSvg(Game& game) {
  std::string out =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "width=\"960\" height=\"640\" viewBox=\"0 0 960 640\">"
      "<rect width=\"960\" height=\"640\" fill=\"#000\"/>";
  for (const auto& window : game.stage().children()) {
    if (!window->visible()) continue;
    if (auto* level = dynamic_cast<Level*>(window.get())) {
      writeClipArt(out, level->current());
      writeClipArt(out, level->ui);
      writeItems(out, game, *level);
    } else {
      out += "<rect width=\"960\" height=\"640\" fill=\"#000\" fill-opacity=\"0.45\"/>";
      writeClipArt(out, *window);
    }
  }
  out += "</svg>\n";
  return out;
}

}  // namespace lockout
