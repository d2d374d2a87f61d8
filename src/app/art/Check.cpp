#include "app/art/Check.h"

#include <cmath>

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

}  // namespace

std::vector<std::string> checkLevel(Game& game, int number) {
  std::vector<std::string> faults;
  auto def = findLevel(number);
  if (!def) return {"level " + std::to_string(number) + ": not built"};
  def->lenient = true;
  std::unique_ptr<Level> level;
  try {
    level = std::make_unique<Level>(*def, game);
  } catch (const std::exception& e) {
    return {"level " + std::to_string(number) + ": " + e.what()};
  }
  for (int i = 0; i < level->sceneCount(); ++i) {
    Scene& s = level->returnScene(i);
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
    // Every live hotspot can be pressed at its centre: nothing of the overlay
    // lies there, and nothing of the scene either unless a declared cover does.
    level->showScene(i);
    for (const auto& c : s.children()) {
      if (!c->visible() || !c->takesPresses() || !c->hasPressHandler() || c->hitArea().empty())
        continue;
      Point p = c->hitArea().centre();
      Clip* target = pressTarget(*level, s, p);
      if (target && childOf(level->ui, target)) {
        faults.push_back(
            fault(s, c->name(), "reach",
                  "its centre lies under the overlay's " + childOf(level->ui, target)->name()));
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
  auto clues =
      checkClues(*level, game.assets() / "art" / ("scene" + std::to_string(number)) / "CLUES.md");
  faults.insert(faults.end(), clues.begin(), clues.end());
  return faults;
}

}  // namespace lockout
