// A two-press piece: one handler whose branch is chosen by whether a marker
// piece of the scene shows. As a rule one branch takes an item and the
// other gives something back.
#pragma once

#include <functional>
#include <string>

#include "frame/Scene.h"

namespace lockout {

struct TwoPressSpec {
  std::string piece;
  std::string marker;
  std::function<void()> whileShown;
  std::function<void()> whileHidden;
};

inline void twoPress(Scene& scene, TwoPressSpec def) {
  scene.onPress(def.piece, std::function<void()>([&scene, def] {
                  if (scene.visible(def.marker)) {
                    if (def.whileShown) def.whileShown();
                  } else if (def.whileHidden) {
                    def.whileHidden();
                  }
                }));
}

}  // namespace lockout
