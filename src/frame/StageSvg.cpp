#include "frame/StageSvg.h"

#include <algorithm>

#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/PictureWindow.h"
#include "frame/Scene.h"

namespace lockout {

namespace {

// Draws `clip`'s document with each named child in the state of the clip of
// the same art element (`clip` itself as if shown when `asShown`).
void writeClipArt(std::string& out, const Clip& clip, bool asShown = false) {
  if (!clip.art || !(clip.visible() || asShown)) return;
  std::vector<const Clip*> byElement(clip.art->elements().size(), nullptr);
  for (const auto& c : clip.children())
    if (c->art == clip.art && c->artElement >= 0)
      byElement[static_cast<size_t>(c->artElement)] = c.get();
  // Named children that are no longer in the tree (taken out) are not drawn.
  Clip gone;
  gone.setVisible(false);
  clip.art->writeContent(out, [&](int i) -> const Clip* {
    const Clip* c = byElement[static_cast<size_t>(i)];
    return c ? c : &gone;
  });
}

// Draws item `item` of the sheet fitted into `to`.
void writeItem(std::string& out, const ArtDocument& sheet, int item, Rect to, double margin) {
  int el = sheet.indexOf("item" + std::to_string(item));
  if (el < 0) return;
  Rect from = sheet.elements()[static_cast<size_t>(el)].frameBounds[0];
  if (from.empty() || to.empty()) return;
  double s = std::min((to.width() - 2 * margin) / from.width(),
                      (to.height() - 2 * margin) / from.height());
  double tx = to.centre().x - s * from.centre().x, ty = to.centre().y - s * from.centre().y;
  out += "<g transform=\"translate(" + std::to_string(tx) + " " + std::to_string(ty) + ") scale(" +
         std::to_string(s) + ")\">";
  sheet.writeElement(out, el);
  out += "</g>";
}

std::shared_ptr<const ArtDocument> itemSheet(Game& game, const Level& level) {
  try {
    return game.art("items/level" + std::to_string(level.number()) + ".svg");
  } catch (const std::exception&) {
    return nullptr;  // a level without its item sheet yet: the slots stay empty
  }
}

void writeItems(std::string& out, const ArtDocument& sheet, Level& level) {
  for (const auto& c : level.ui.children())
    if (c->name().rfind("slot", 0) == 0 && c->num > 0 && c->visible())
      writeItem(out, sheet, c->num, c->frameBounds(1), 6);
}

// The hotspot finder: a dashed outline round every piece that takes a press.
void writeHotspots(std::string& out, Level& level) {
  for (Clip* c : level.hotspots()) {
    Rect r = c->hitArea();
    out += "<rect x=\"" + std::to_string(r.x0) + "\" y=\"" + std::to_string(r.y0) + "\" width=\"" +
           std::to_string(r.width()) + "\" height=\"" + std::to_string(r.height()) +
           "\" fill=\"#f2c14e\" fill-opacity=\"0.18\" stroke=\"#f2c14e\" stroke-width=\"4\" "
           "stroke-dasharray=\"12 8\"/>";
  }
}

const char* const kStageStart =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "width=\"960\" height=\"640\" viewBox=\"0 0 960 640\">"
    "<rect width=\"960\" height=\"640\" fill=\"#000\"/>";

}  // namespace

std::string sceneSvg(const Scene& scene) {
  std::string out = kStageStart;
  writeClipArt(out, scene, /*asShown=*/true);
  out += "</svg>\n";
  return out;
}

std::string stageSvg(Game& game, bool ripple) {
  std::string out = kStageStart;
  for (const auto& window : game.stage().children()) {
    if (!window->visible()) continue;
    if (auto* level = dynamic_cast<Level*>(window.get())) {
      writeClipArt(out, level->current());
      if (level->hotspotsShown()) writeHotspots(out, *level);
      // The bubble and the large item lie above the bar's items.
      auto sheet = itemSheet(game, *level);
      std::string overlay;
      writeClipArt(overlay, level->ui);
      out += overlay;
      if (sheet) {
        writeItems(out, *sheet, *level);
        if (level->ui.bigItemOnShow()) {
          // The overlay's art draws the view and its controls; the item lies on it.
          writeItem(out, *sheet, level->ui.bigItem()->num, LevelUi::bigItemPanel(), 40);
        }
      }
      if (const Tap* tap = level->ui.liveTap(); tap && ripple)
        out += rippleSvg(*tap, level->ui.tapAgeMs());
    } else {
      out += "<rect width=\"960\" height=\"640\" fill=\"#000\" fill-opacity=\"0.45\"/>";
      writeClipArt(out, *window);
      if (auto* pictures = dynamic_cast<PictureWindow*>(window.get()))
        out += pictures->picturesSvg();
    }
  }
  out += "</svg>\n";
  return out;
}

}  // namespace lockout
