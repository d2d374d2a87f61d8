#include "app/art/Check.h"

#include <cmath>
#include <set>
#include <sstream>

#include "app/art/Clues.h"
#include "display/ArtError.h"
#include "display/HitTest.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/LevelRegistry.h"
#include "frame/Scene.h"

namespace lockout {

namespace {

std::string fault(const Scene& s, const std::string& child, const std::string& rule,
                  const std::string& what) {
  return s.name() + ": child " + child + ": " + rule + ": " + what;
}

// A press at `p` in `scene` as the player makes it, with the overlay above.
Clip* pressTarget(Level& level, Scene& scene, Point p) {
  if (Clip* ui = hitTest(level.ui, p)) return ui;
  return hitTest(scene, p);
}

// The overlay's right column (tip counter, hint button, items).
constexpr double kColumnLeft = 872, kStageRight = 960, kStageBottom = 640;

std::string units(double x) {
  std::ostringstream s;
  s << std::lround(x);
  return s.str();
}

bool underColumn(const Rect& r) {
  return !r.empty() && r.x1 > kColumnLeft && r.x0 < kStageRight && r.y1 > 0 && r.y0 < kStageBottom;
}

// Nothing a scene shows runs under the right column but its background
// (STYLE.md): drawing that lies wholly under the column or is painted
// through to the stage's edge. A piece may run under it only as a layer
// over the whole width (a darkness, a wall).
void checkRightColumn(const Scene& s, std::vector<std::string>& faults) {
  if (!s.art) return;
  for (const auto& el : s.art->elements()) {
    for (size_t f = 0; f < el.paintBounds.size(); ++f) {
      const Rect& r = el.paintBounds[f];
      if (!underColumn(r) || (r.x0 <= 0 && r.x1 >= kStageRight)) continue;
      std::string frame = el.paintBounds.size() > 1 ? "frame " + std::to_string(f + 1) + " " : "";
      faults.push_back(fault(s, el.id, "right column",
                             frame + "draws from x " + units(r.x0) + " to " + units(r.x1) +
                                 ", under the overlay's right column (x 872 to 960)"));
      break;
    }
  }
  for (const auto& part : s.art->unnamed()) {
    const Rect& r = part.paintBounds;
    if (!underColumn(r) || r.x0 >= kColumnLeft || r.x1 >= kStageRight - 0.5) continue;
    faults.push_back(s.name() + ": background at line " + std::to_string(part.line) +
                     ": right column: ends at x " + units(r.x1) +
                     " under the overlay's right column; paint it through to x 960 or keep it "
                     "left of 872");
  }
}

bool declaredCover(const Scene& s, const std::string& over, const std::string& under) {
  for (const auto& [o, u] : s.covers())
    if (o == over && u == under) return true;
  return false;
}

// A piece that only shows state takes no presses: one declared so, and one
// that nothing handles (a picture following another scene) lying over a
// piece that reacts, whose presses it would swallow, unless declared as a
// cover (a gate).
void checkStatePieces(Scene& s, std::vector<std::string>& faults) {
  for (const auto& name : s.stateShown()) {
    Clip* c = s.child(name);
    if (c && c->takesPresses())
      faults.push_back(fault(s, name, "shows state", "takes presses, though it only shows state"));
  }
  // Probe each piece that reacts on a grid over its hit area.
  std::set<std::string> told;
  for (const auto& u : s.children()) {
    if (!u->visible() || !u->takesPresses() || !u->hasPressHandler() || u->hitArea().empty())
      continue;
    Rect r = u->hitArea();
    for (int gx = 0; gx < 5; ++gx) {
      for (int gy = 0; gy < 5; ++gy) {
        Point p{r.x0 + r.width() * (gx + 0.5) / 5, r.y0 + r.height() * (gy + 0.5) / 5};
        Clip* top = childOf(s, hitTest(s, p));
        if (!top || top == u.get() || top->hasPressHandler() ||
            declaredCover(s, top->name(), u->name()) ||
            !told.insert(top->name() + " " + u->name()).second)
          continue;
        faults.push_back(fault(s, top->name(), "shows state",
                               "nothing handles its presses, yet it takes them over " + u->name() +
                                   " (declare it with showsState)"));
      }
    }
  }
}

}  // namespace

std::vector<std::string> checkLevel(Game& game, int number) {
  auto def = findLevel(number);
  if (!def) return {"level " + std::to_string(number) + ": not built"};
  def->lenient = true;
  std::unique_ptr<Level> level;
  try {
    level = std::make_unique<Level>(*def, game);
  } catch (const std::exception& e) {
    return {"level " + std::to_string(number) + ": " + e.what()};
  }
  return checkLevelArt(*level);
}

std::vector<std::string> checkLevelArt(Level& level) {
  std::vector<std::string> faults;
  for (int i = 0; i < level.sceneCount(); ++i) {
    Scene& s = level.returnScene(i);
    if (s.art && s.art->viewBox() != "0 0 960 640")
      faults.push_back(s.name() + ": viewBox: is \"" + s.art->viewBox() +
                       "\", not \"0 0 960 640\"");
    for (const auto& name : s.piecesMissing())
      faults.push_back(fault(s, name, "exists", "the code names it but the art has no such child"));
    for (const auto& [name, frames] : s.piecesUsed()) {
      Clip* c = s.child(name);
      if (c && c->frameCount() < frames)
        faults.push_back(fault(s, name, "frames",
                               "has " + std::to_string(c->frameCount()) +
                                   " frames, the code steps to " + std::to_string(frames)));
    }
    for (const auto& [over, under] : s.covers()) {
      Clip* o = s.child(over);
      Clip* u = s.child(under);
      if (!o || !u) continue;
      if (o->indexInParent() < u->indexInParent())
        faults.push_back(fault(s, under, "cover", over + " must lie above it but lies beneath"));
      for (int f = 1; f <= u->frameCount(); ++f) {
        Clip probe;
        probe.setFrameBounds({u->frameBounds(f)});
        Rect area = probe.hitArea();
        if (!o->hitArea().contains(area)) {
          faults.push_back(fault(s, under, "cover", over + " does not cover its whole hit area"));
          break;
        }
      }
    }
    checkRightColumn(s, faults);
    // Every live hotspot can be pressed at its centre: nothing of the overlay
    // lies there, and nothing of the scene either unless a declared cover does.
    level.showScene(i);
    checkStatePieces(s, faults);
    for (const auto& c : s.children()) {
      if (!c->visible() || !c->takesPresses() || !c->hasPressHandler() || c->hitArea().empty())
        continue;
      Point p = c->hitArea().centre();
      Clip* target = pressTarget(level, s, p);
      if (target && childOf(level.ui, target)) {
        faults.push_back(
            fault(s, c->name(), "reach",
                  "its centre lies under the overlay's " + childOf(level.ui, target)->name()));
        continue;
      }
      Clip* top = childOf(s, target);
      if (top == c.get()) continue;
      bool declared = false;
      for (const auto& [over, under] : s.covers())
        if (under == c->name() && top && top->name() == over) declared = true;
      if (!declared)
        faults.push_back(fault(s, c->name(), "reach",
                               "a press at its centre reaches " +
                                   (top ? top->name() : std::string("nothing")) +
                                   " (declare the cover if it is a gate)"));
    }
  }
  auto clues = checkClues(level, level.game().assets() / "art" /
                                     ("scene" + std::to_string(level.number())) / "CLUES.md");
  faults.insert(faults.end(), clues.begin(), clues.end());
  return faults;
}

}  // namespace lockout
