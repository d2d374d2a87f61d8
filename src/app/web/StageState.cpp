#include "app/web/StageState.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>

#include "display/ArtDocument.h"
#include "display/SvgGeometry.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/LevelUi.h"
#include "frame/PictureWindow.h"
#include "frame/Scene.h"

namespace lockout {

namespace {

using nlohmann::json;

// std::to_string writes six decimals, so 12.5 arrives as "12.500000" and leaves as "12.5". The
// decimal point stops the trimming, so 100 becomes "100." and then "100", keeping its own zeros.
std::string num(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

// One entry per named element of `clip`'s document: [shown, frame, turn,
// pivot x, pivot y, text markup or null]. Elements whose clip was taken out
// of the tree are hidden, and so is the one named `hidden`.
json documentState(const Clip& clip, std::string_view hidden = {}) {
  const ArtDocument& doc = *clip.art;
  std::vector<const Clip*> byElement(doc.elements().size(), nullptr);
  for (const auto& c : clip.children())
    if (c->art == clip.art && c->artElement >= 0)
      byElement[static_cast<size_t>(c->artElement)] = c.get();
  json els = json::array();
  for (size_t i = 0; i < byElement.size(); ++i) {
    const Clip* c = byElement[i];
    if (!c || !c->visible() || (!hidden.empty() && c->name() == hidden)) {
      els.push_back(json::array({0}));
      continue;
    }
    const auto& el = doc.elements()[i];
    json e = json::array({1, c->frame(), c->rotation()});
    Point p =
        c->pivot() ? *c->pivot() : el.frameBounds[static_cast<size_t>(c->frame() - 1)].centre();
    e.push_back(p.x);
    e.push_back(p.y);
    if (c->text() && el.tag == "text") {
      std::string inside;
      doc.writeText(inside, static_cast<int>(i), *c->text());
      e.push_back(inside);
    } else {
      e.push_back(nullptr);
    }
    els.push_back(std::move(e));
  }
  return json{{"doc", doc.fileName()}, {"els", std::move(els)}};
}

json markup(std::string m) {
  return json{{"markup", std::move(m)}};
}

std::string rect(Rect r, const std::string& rest) {
  return "<rect x=\"" + num(r.x0) + "\" y=\"" + num(r.y0) + "\" width=\"" + num(r.width()) +
         "\" height=\"" + num(r.height()) + "\" " + rest + "/>";
}

// Item `item` of the sheet fitted into `to`, drawn from the inlined sheet.
std::string item(const ArtDocument& sheet, int item, Rect to, double margin) {
  int el = sheet.indexOf("item" + std::to_string(item));
  if (el < 0) return {};
  Rect from = sheet.elements()[static_cast<size_t>(el)].frameBounds[0];
  if (from.empty() || to.empty()) return {};
  // The smaller ratio keeps the proportions and fits both sides. In a 400 by 400 box with margin
  // 40, an item of 100 by 80 gets min(3.2, 4) = 3.2.
  double s = std::min((to.width() - 2 * margin) / from.width(),
                      (to.height() - 2 * margin) / from.height());
  // Puts the scaled centre of the item on the centre of the box: an item centred at 50, 40 and
  // scaled by 3.2 needs a shift of 276, 192 to land on 436, 320.
  double tx = to.centre().x - s * from.centre().x, ty = to.centre().y - s * from.centre().y;
  // The id must be built with sheetKey, the prefix the page uses when it inlines the sheet.
  return "<use href=\"#" + sheetKey(sheet.fileName()) + "--item" + std::to_string(item) +
         "\" transform=\"translate(" + num(tx) + " " + num(ty) + ") scale(" + num(s) + ")\"/>";
}

std::shared_ptr<const ArtDocument> itemSheet(Game& game, const Level& level) {
  try {
    return game.art("items/level" + std::to_string(level.number()) + ".svg");
  } catch (const std::exception&) {
    return nullptr;  // a level without its item sheet yet: the slots stay empty
  }
}

// The hotspot finder: a dashed outline round every piece a press reaches.
std::string hotspots(Level& level) {
  std::string out;
  for (Clip* c : level.hotspots())
    out += rect(c->hitArea(),
                "fill=\"#f2c14e\" fill-opacity=\"0.18\" stroke=\"#f2c14e\" stroke-width=\"4\" "
                "stroke-dasharray=\"12 8\"");
  return out;
}

void addLevel(json& pieces, json& sheets, Game& game, Level& level) {
  Scene& scene = level.current();
  if (scene.art) pieces.push_back(documentState(scene));
  if (level.hotspotsShown()) pieces.push_back(markup(hotspots(level)));
  if (level.ui.art) pieces.push_back(documentState(level.ui));
  auto sheet = itemSheet(game, level);
  if (!sheet) return;
  sheets.push_back(sheet->fileName());
  std::string held;
  for (const auto& c : level.ui.children())
    if (c->name().rfind("slot", 0) == 0 && c->num > 0 && c->visible())
      held += item(*sheet, c->num, c->frameBounds(1), 6);
  pieces.push_back(markup(held));
  // The overlay's art draws the large view and its controls; the item lies on it.
  if (level.ui.bigItemOnShow())
    pieces.push_back(markup(item(*sheet, level.ui.bigItem()->num, LevelUi::bigItemPanel(), 40)));
}

// The last tap's ripple while it lasts: one group, marked for the page (and
// its test), whose ring the page redraws frame by frame.
void addRipple(json& pieces, const Level& level) {
  const Tap* tap = level.ui.liveTap();
  if (!tap) return;
  std::string ring = rippleSvg(*tap, level.ui.tapAgeMs());
  if (ring.empty()) return;
  pieces.push_back(markup("<g class=\"ripple" +
                          std::string(tap->nothingHappened ? " nothing" : "") + "\" data-tap=\"" +
                          std::to_string(tap->serial) + "\">" + ring + "</g>"));
}

}  // namespace

Rect stageView(Game& game) {
  Rect stage = Rect::of(0, 0, 960, 640);
  std::vector<double> v;
  auto overlay = game.art(LevelUi::artFile(game.phoneLayout()));
  // A viewBox that does not parse into four numbers leaves the plain stage as the view.
  if (!svg::parseNumbers(overlay->viewBox(), v) || v.size() != 4) return stage;
  stage.add(Rect::of(v[0], v[1], v[2], v[3]));
  return stage;
}

std::string sheetKey(const std::string& file) {
  std::string key = "art";
  // "items/level3.svg" becomes "artitems_level3_svg". The cast matters because std::isalnum is
  // undefined for the negative values a plain char may hold.
  for (char c : file) key += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return key;
}

std::string stageState(Game& game) {
  json pieces = json::array(), sheets = json::array();
  // A window's shade covers all that the page shows, the level's columns and
  // the screen's edges beyond them too, however wide the screen.
  const Rect view = stageView(game);
  const std::string shade =
      rect(Rect::of(-4000, -4000, 8960, 8640), "fill=\"#000\" fill-opacity=\"0.45\"");
  for (const auto& window : game.stage().children()) {
    if (!window->visible()) continue;
    if (auto* level = dynamic_cast<Level*>(window.get())) {
      addLevel(pieces, sheets, game, *level);
      addRipple(pieces, *level);
    } else {
      // The page's shade stands for the window's own, which covers the stage alone.
      pieces.push_back(markup(shade));
      if (window->art) pieces.push_back(documentState(*window, "shade"));
      if (auto* pictures = dynamic_cast<PictureWindow*>(window.get()))
        pieces.push_back(markup(pictures->picturesSvg()));
    }
  }
  Level* level = game.level();
  json out{{"pieces", std::move(pieces)},
           {"sheets", std::move(sheets)},
           {"window", game.currentWindow},
           {"level", level ? level->number() : 0},
           {"scene", level ? level->currentIndex() : -1},
           {"won", level && level->won()},
           {"bubble", level && level->ui.bubbleOnShow()},
           {"bigItem", level && level->ui.bigItemOnShow()},
           {"sound", game.soundOn},
           {"view", {view.x0, view.y0, view.width(), view.height()}}};
  if (const Tap* tap = level ? level->ui.liveTap() : nullptr)
    out["tap"] = {{"serial", tap->serial},
                  {"nothing", tap->nothingHappened},
                  {"leftMs", Tap::kRippleMs - level->ui.tapAgeMs()}};
  return out.dump();
}

}  // namespace lockout
