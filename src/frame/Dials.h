// A group of dials solved by a set of frames. Each press plays "click_num",
// steps the pressed dial (from its last frame back to frame 1; a swing dial
// moves by its plusNum and turns at frame 1 and at the group's top frame),
// then tests the whole group; whenever the test holds, `onSolved` runs.
//
//   lock.setup(*this, {.dials = {"it1", "it2", "it3"}, .solution = {2, 5, 3},
//                      .onSolved = [this] { ... }});
//
// Variants: a hub mirror that copies each dial's frame, zones `clickZone<k>`
// that step `it<k>`, and lamps `LED<k>` lit while dial k shows frame k.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Mechanic.h"

namespace lockout {

class Clip;
class Scene;

// What one dial must show: a frame, its last frame, or any frame but one.
struct FrameRule {
  enum class Kind { Exact, Last, AnyBut } kind = Kind::Exact;
  int frame = 1;
  FrameRule(int f) : frame(f) {}  // NOLINT: a plain frame number reads best in tables
  static FrameRule last() { return FrameRule(Kind::Last, 0); }
  static FrameRule anyBut(int f) { return FrameRule(Kind::AnyBut, f); }
  bool holds(const Clip& dial) const;
  // The same test for a dial of `frameCount` frames standing at `frame`.
  bool holdsAt(int frame, int frameCount) const;
  // The highest frame the rule needs the art to have.
  int framesNeeded() const { return kind == Kind::Exact ? frame : kind == Kind::AnyBut ? 2 : 1; }

 private:
  FrameRule(Kind k, int f) : kind(k), frame(f) {}
};

struct DialSpec {
  std::vector<std::string> dials;
  std::vector<FrameRule> solution;  // one per dial
  std::function<void()> onSolved;
  // Mirrored dial: after each step the piece "it<num + offset>" of scene
  // `scene` shows the dial's frame. The dials' `num` are 1, 2, ... unless set.
  struct Mirror {
    int scene = 0;
    int offset = 0;
  };
  std::optional<Mirror> mirror;
  // Pressed through zones: `clickZone<k>` steps the dial `it<k>`.
  bool throughZones = false;
  // Lamps: after each step, `LED<k>` of the pressed dial `...k` is visible
  // exactly while that dial shows frame k.
  bool lamps = false;
  // Swing dials: the top frame at which they turn back; 0 for plain dials.
  int swingTop = 0;
  // Pictures that follow each step (a far view of the dial, the way a swing
  // dial moves next); they change no rule and run before the test.
  std::function<void(Clip&)> afterStep;
  std::string sound = "click_num";
};

class DialGroup : public Mechanic {
 public:
  DialGroup() = default;
  DialGroup(const DialGroup&) = delete;
  DialGroup& operator=(const DialGroup&) = delete;

  // Sets the dials' num (1, 2, ... where not set yet) and attaches the handlers.
  void setup(Scene& scene, DialSpec def);
  // One press on a dial of the group, as its handler does it.
  void press(Clip& dial);
  bool solved() const;
  // Removes every dial's (or zone's) handler.
  void detach();
  // Gives one dial (or its zone) its handler again and makes the group live:
  // for dials that take presses only once they are uncovered or put in place.
  void attach(std::string_view dial);
  void hideAll();
  std::vector<std::string> solutionPresses() const override;
  std::vector<std::string> pressPieces() const override;
  std::vector<std::string> piecesSet() const override;
  bool pending() const override { return scene_ && !detached_ && !solved(); }

 private:
  void step(Clip& dial);
  std::string target(const std::string& dial) const;
  Scene* scene_ = nullptr;
  DialSpec spec_;
  Kept<bool> detached_{*this, false};
};

// One dial stepped on its own (wrapping), for handlers that do more than a group.
void stepDial(Clip& dial);
// One move of a swing dial: by plusNum, turning at frame 1 and at `top`.
void swingDial(Clip& dial, int top);

}  // namespace lockout
