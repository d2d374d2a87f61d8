/*
 * Writes a notebook page as SVG markup. notePageSvg sorts the page's glimpses into one group per
 * scene and gives each group a column of equal width. For each column writeView joins the clue
 * areas, lets noteCut choose the part of the stage to show, and writes an svg element with that
 * part as its viewBox. The pieces are drawn from temporary clips rebuilt from the stored looks, so
 * the live scenes are not consulted.
 */
#include "frame/NotePicture.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "display/ArtDocument.h"
#include "display/Clip.h"

namespace lockout {

namespace {

constexpr double kStageW = 960, kStageH = 640;
constexpr double kMargin = 28;   // of the surroundings round a clue
constexpr double kMostZoom = 2;  // a page never blows a clue up more than this

// std::to_string gives six decimals, so 12.5 arrives as "12.500000" and leaves as "12.5"; 3 is
// first cut to "3." and then loses its point.
std::string num(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// A piece as it stood, for the art's writer.
ClipPtr standIn(const ArtDocument& doc, const PieceLook& look) {
  auto c = std::make_shared<Clip>();
  c->setFrameBounds(doc.elements().at(static_cast<size_t>(look.element)).frameBounds);
  c->gotoFrame(look.frame);
  c->setVisible(look.visible);
  c->setRotation(look.rotation);
  if (look.pivot) c->setPivot(*look.pivot);
  if (look.text) c->setText(*look.text);
  return c;
}

// One view of the page: the newest glimpse gives the view, and each clue
// piece shows as it was when it was seen.
void writeView(std::string& out, const ArtDocument& doc,
               const std::vector<const Glimpse*>& glimpses, Rect into) {
  // The list must hold at least one glimpse, since front() is read unchecked; notePageSvg creates
  // a group only together with its first glimpse.
  Rect area;
  const Glimpse* newest = glimpses.front();
  for (const Glimpse* g : glimpses) {
    area.add(g->area);
    if (g->serial > newest->serial) newest = g;
  }
  Rect cut = noteCut(area, into.width() / into.height());
  std::vector<ClipPtr> byElement(doc.elements().size());
  for (const auto& look : newest->pieces)
    if (look.element >= 0 && static_cast<size_t>(look.element) < byElement.size())
      byElement[static_cast<size_t>(look.element)] = standIn(doc, look);
  // This pass must follow the one above: it overwrites the newest view's look of each clue piece
  // with the look from that clue's own glimpse. A whole-view glimpse has element -1 and overwrites
  // nothing.
  for (const Glimpse* g : glimpses)
    for (const auto& look : g->pieces)
      if (look.element == g->element && g->element >= 0 &&
          static_cast<size_t>(look.element) < byElement.size())
        byElement[static_cast<size_t>(look.element)] = standIn(doc, look);
  // Elements without a kept look are answered with this hidden clip, so the writer gets a clip for
  // each element.
  Clip gone;
  gone.setVisible(false);
  out += "<svg x=\"" + num(into.x0) + "\" y=\"" + num(into.y0) + "\" width=\"" + num(into.width()) +
         "\" height=\"" + num(into.height()) + "\" viewBox=\"" + num(cut.x0) + " " + num(cut.y0) +
         " " + num(cut.width()) + " " + num(cut.height()) +
         "\" preserveAspectRatio=\"xMidYMid meet\" overflow=\"hidden\">";
  doc.writeContent(out, [&](int i) -> const Clip* {
    const ClipPtr& c = byElement[static_cast<size_t>(i)];
    return c ? c.get() : &gone;
  });
  out += "</svg>";
}

}  // namespace

// Example: an area from (200, 200) to (300, 250) with aspect 2 grows by the margin to 156 by 106,
// is raised to the smallest cut of 175 by 130, then widened to 260 by 130. Centred on the clue,
// the cut starts at (120, 160).
Rect noteCut(Rect area, double aspect) {
  const Rect stage = Rect::of(0, 0, kStageW, kStageH);
  if (area.empty() || area.contains(stage)) return stage;
  Rect r{area.x0 - kMargin, area.y0 - kMargin, area.x1 + kMargin, area.y1 + kMargin};
  double w = std::max(r.width(), Notebook::kPageWidth / kMostZoom);
  double h = std::max(r.height(), Notebook::kPageHeight / kMostZoom);
  if (w / h < aspect)
    w = h * aspect;
  else
    h = w / aspect;
  // Too large for the stage: as much of it as the stage holds.
  if (w > kStageW) w = kStageW, h = std::min(h, kStageW / aspect);
  // The width may have to shrink again here: at aspect 1.5 or more it already fits, but at 1.25 a
  // 960 by 768 cut becomes 800 by 640.
  if (h > kStageH) h = kStageH, w = std::min(w, kStageH * aspect);
  Point c = area.centre();
  // Both sizes are within the stage by now, which std::clamp needs, as its upper bound must not
  // fall below 0. A clue near an edge gets an off-centre cut.
  double x0 = std::clamp(c.x - w / 2, 0.0, kStageW - w);
  double y0 = std::clamp(c.y - h / 2, 0.0, kStageH - h);
  return Rect::of(x0, y0, w, h);
}

std::string notePageSvg(const NotePage& page,
                        const std::function<const ArtDocument*(int scene)>& artOf, Rect into) {
  // The page's glimpses by view, in the order of the set.
  std::vector<std::pair<int, std::vector<const Glimpse*>>> views;
  for (const auto& g : page.glimpses) {
    auto at = std::find_if(views.begin(), views.end(),
                           [&](const auto& v) { return v.first == g->scene; });
    // The iterator is taken afresh from insert, because growing the vector may move its elements.
    if (at == views.end()) at = views.insert(views.end(), {g->scene, {}});
    at->second.push_back(g.get());
  }
  std::string out;
  constexpr double kGap = 6;
  const double n = static_cast<double>(views.size());
  const double w = (into.width() - kGap * (n - 1)) / n;
  for (size_t i = 0; i < views.size(); ++i) {
    const ArtDocument* doc = artOf(views[i].first);
    // The column stays blank; the others keep their places because x comes from the index.
    if (!doc) continue;
    double x = into.x0 + static_cast<double>(i) * (w + kGap);
    writeView(out, *doc, views[i].second, Rect::of(x, into.y0, w, into.height()));
  }
  return out;
}

}  // namespace lockout
