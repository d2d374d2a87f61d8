/*
 * Tests a clue against the level as it stands at the call, and gathers the distinct clue sets that
 * the scenes' mechanics name.
 */
#include "frame/ClueSight.h"

#include <algorithm>

#include "frame/Level.h"
#include "frame/Scene.h"

namespace lockout {

bool clueInSight(Level& level, const Clue& clue) {
  if (clue.scene != level.currentIndex()) return false;
  if (clue.piece.empty()) return true;
  Scene& scene = level.current();
  Clip* piece = scene.child(clue.piece);
  if (!piece || !piece->visible()) return false;
  // A frame of 0 sets no condition: the piece then counts on whichever frame it stands.
  int frame = clue.frame == Clue::kLastFrame ? piece->frameCount() : clue.frame;
  if (frame && piece->frame() != frame) return false;
  for (const auto& [over, under] : scene.covers()) {
    if (under != clue.piece) continue;
    if (Clip* o = scene.child(over); o && o->visible()) return false;
  }
  return true;
}

std::vector<std::vector<Clue>> levelClueSets(Level& level) {
  // Sets are compared element by element, so the same clues in another order stay a separate set.
  std::vector<std::vector<Clue>> sets;
  for (int s = 0; s < level.sceneCount(); ++s)
    for (const Mechanic* m : level.returnScene(s).cluesNamed())
      for (const auto& set : m->clueSets())
        if (!set.empty() && std::find(sets.begin(), sets.end(), set) == sets.end())
          sets.push_back(set);
  return sets;
}

}  // namespace lockout
