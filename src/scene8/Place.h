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
  std::function<void()> onLit = nullptr;   // the same, when the battery goes in
};

inline void setupPlace(lockout::Scene& s, PlaceSpec def) {
  s.hide({"it1", "it2"});
  auto battery = [&s, def] {
    if (!s.holding(5)) return;
    s.removeHandler("it2");
    s.show("it1");
    s.consume();
    s.scene(10).show(def.displayPiece);
    if (def.onLit) def.onLit();
    s.lvl->playSound("ok");
    if (def.answer) s.lvl->passAnswer(*def.answer);
  };
  s.onPress(def.firstStage, std::function<void()>([&s, def, battery] {
              if (!s.holding(1) && !s.holding(2)) return;
              s.removeHandler(def.firstStage);
              s.hide(def.firstStage);
              s.show("it2");
              s.onPress("it2", std::function<void()>(battery));
              s.consume();
              if (def.onBulb) def.onBulb();
              s.lvl->playSound("ok");
            }));
}

}  // namespace scene8
