/*
 * Finds the pressed clip by a depth-first walk, last child first, since later children lie on top.
 */
#include "display/HitTest.h"

namespace lockout {

Clip* hitTest(Clip& root, Point p) {
  if (!root.visible()) return nullptr;
  const auto& kids = root.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    Clip* hit = hitTest(**it, p);
    if (!hit) continue;
    if (!root.takesPressesAsWhole()) return hit;
    // Otherwise the child's hit is dropped and the press can reach clips beneath.
    if (root.takesPresses()) return &root;
  }
  if (root.takesPresses() && root.hasOwnArt() && root.hitArea().contains(p)) return &root;
  return nullptr;
}

Clip* childOf(Clip& ancestor, Clip* clip) {
  while (clip && clip->parent() != &ancestor) clip = clip->parent();
  return clip;
}

}  // namespace lockout
