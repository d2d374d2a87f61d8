// What the registry knows of a level: one factory per scene index. A picture
// view without a class of its own is made by `picture()`.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace lockout {

class Scene;
using SceneFactory = std::function<std::unique_ptr<Scene>()>;

struct LevelDef {
  int number = 0;
  std::vector<SceneFactory> scenes;
  // The art check's mode: missing pieces are recorded instead of thrown.
  bool lenient = false;
};

template <class S>
SceneFactory make() {
  return [] { return std::make_unique<S>(); };
}

// A plain picture: no handlers; cached as a bitmap since it never changes.
SceneFactory picture();

}  // namespace lockout
