// The two-stage places of this room: a lamp socket takes a bulb (item 1 or
// item 2) and then a battery (item 5); the lit lamp shines on one half of the
// display panel (scene index 10). Each stage is item-gated and acts once.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frame/Scene.h"

namespace scene8 {

struct PlaceSpec {
  std::string firstStage;                  // the socket's press area
  std::string displayPiece;                // what the lamp lights on the display
  std::optional<int> answer;               // reported when the battery goes in
  std::function<void()> onBulb = nullptr;  // an extra edit just before the bulb's sound
};

inline void setupPlace(lockout::Scene& s, PlaceSpec spec) {
  s.hide({"it1", "it2"});
  auto battery = [&s, spec] {
    if (!s.holding(5)) return;
    s.removeHandler("it2");
    s.show("it1");
    s.consume();
    s.scene(10).show(spec.displayPiece);
    s.lvl->playSound("ok");
    if (spec.answer) s.lvl->passAnswer(*spec.answer);
  };
  s.onPress(spec.firstStage, std::function<void()>([&s, spec, battery] {
              if (!s.holding(1) && !s.holding(2)) return;
              s.removeHandler(spec.firstStage);
              s.hide(spec.firstStage);
              s.show("it2");
              s.onPress("it2", std::function<void()>(battery));
              s.consume();
              if (spec.onBulb) spec.onBulb();
              s.lvl->playSound("ok");
            }));
}

}  // namespace scene8
