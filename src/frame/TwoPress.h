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

inline void twoPress(Scene& scene, TwoPressSpec spec) {
  scene.onPress(spec.piece, std::function<void()>([&scene, spec] {
                  if (scene.visible(spec.marker)) {
                    if (spec.whileShown) spec.whileShown();
                  } else if (spec.whileHidden) {
                    spec.whileHidden();
                  }
                }));
}

}  // namespace lockout
