// A winding piece: each press plays "click_num" and steps it one frame
// forward, never wrapping; on its last frame it stops taking presses and
// `onWound` runs (in that same press).
#pragma once

#include <functional>
#include <string>

#include "frame/Mechanic.h"

namespace lockout {

class Scene;

struct WindingSpec {
  std::string piece;
  std::function<void()> onWound;
  std::string sound = "click_num";
};

class Winding : public Mechanic {
 public:
  Winding() = default;
  Winding(const Winding&) = delete;
  Winding& operator=(const Winding&) = delete;
  // Attaches the handler (several may be wound in one scene, one object each).
  void setup(Scene& scene, WindingSpec def);
  void press();
  bool wound() const;

  std::vector<std::string> solutionPresses() const override;
  std::vector<std::string> pressPieces() const override { return {spec_.piece}; }
  bool pending() const override { return scene_ && !wound(); }

 private:
  Scene* scene_ = nullptr;
  WindingSpec spec_;
};

}  // namespace lockout
