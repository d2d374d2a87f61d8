// A tool item that serves a group of pieces (screws, as a rule). Each press
// on a piece of the group, with the tool selected, hides that piece and plays
// the group's cue; the press that hides the last one consumes the tool (or
// keeps it) and runs `onDone`. With anything else selected nothing happens.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lockout {

class Clip;
class Scene;

struct ToolSpec {
  std::vector<std::string> pieces;
  int tool = 0;
  std::string sound = "do_screw";
  bool consumedWithLast = true;
  std::function<void()> onDone;
};

class ToolGroup {
 public:
  ToolGroup() = default;
  ToolGroup(const ToolGroup&) = delete;
  ToolGroup& operator=(const ToolGroup&) = delete;
  void setup(Scene& scene, ToolSpec def);
  void press(Clip& piece);
  bool done() const;

 private:
  Scene* scene_ = nullptr;
  ToolSpec spec_;
};

}  // namespace lockout
