// What a lit lamp does, drawn wherever the wall panel shows: each lamp's cable
// ends in a dot on the shut panel that lights with the lamp, and once the
// panel is open, the lamp's half of the glass behind it glows with its digits.
// Presentation only: the display scene's own halves are the rule.
#pragma once

#include "frame/Scene.h"

namespace scene8 {

// The views that draw the wall panel: the room, the panel's lock, the window corner.
inline constexpr int kPanelViews[] = {0, 3, 9};

inline void declareLampSigns(lockout::Scene& view) {
  for (auto p : {"panelDotLeft", "panelDotRight", "displayLeftLit", "displayRightLit"}) {
    view.showsState(p);
    view.hide(p);
  }
}

// Brings every panel view in line with the lamps and the panel's lock.
inline void showLampSigns(lockout::Scene& any) {
  bool deskLamp = any.scene(10).visible("it1");
  bool windowLamp = any.scene(10).visible("it2");
  bool panelOpen = any.scene(3).visible("it1");
  for (int index : kPanelViews) {
    auto& view = any.scene(index);
    view.piece("panelDotLeft").setVisible(deskLamp);
    view.piece("panelDotRight").setVisible(windowLamp);
    view.piece("displayLeftLit").setVisible(deskLamp && panelOpen);
    view.piece("displayRightLit").setVisible(windowLamp && panelOpen);
  }
}

}  // namespace scene8
