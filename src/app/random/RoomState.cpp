/*
 * Flattens a level into a list of strings in a fixed order, level-wide values first and then scene
 * by scene, and finds the first index where two such lists part. ShellPlayer::restart takes one
 * list before it closes the game and one after the room resumes, advancing the clock by the same
 * settling time before each. Lines are matched by position alone, so an extra or missing piece
 * shifts every line after it.
 */
#include "app/random/RoomState.h"

#include <sstream>

#include "frame/Level.h"
#include "frame/Mechanic.h"
#include "frame/Scene.h"

namespace lockout {

namespace {

// Goes depth first, a parent before its children, with the parents' names as path: a child b of a
// scene a reads "a/b".
void describe(const Clip& c, const std::string& path, std::vector<std::string>& out) {
  std::ostringstream s;
  s << path << c.name() << (c.visible() ? " shown" : " hidden") << " frame " << c.frame()
    << " rotation " << c.rotation() << " presses " << c.takesPresses() << c.takesPressesAsWhole()
    << c.hasPressHandler() << c.hasClickHandler() << " num " << c.num << " " << c.plusNum;
  // A clip without text gets no text part, so it reads differently from one whose text is empty.
  if (c.text()) s << " text \"" << *c.text() << "\"";
  out.push_back(s.str());
  for (const auto& child : c.children()) describe(*child, path + c.name() + "/", out);
}

// A kept value as words: numbers and quoted texts.
struct Words final : StateWriter {
  std::ostringstream s;
  // Read as signed, so that a kept -1 shows as -1 and not as 18446744073709551615.
  void add(std::uint64_t v) override { s << " " << static_cast<std::int64_t>(v); }
  void add(std::string_view text) override { s << " \"" << text << "\""; }
};

}  // namespace

std::vector<std::string> roomState(Level& level) {
  std::vector<std::string> out;
  auto line = [&out](const std::string& what, const auto& values) {
    std::ostringstream s;
    s << what;
    for (const auto& v : values) s << " " << v;
    out.push_back(s.str());
  };
  line("level", std::vector<int>{level.number()});
  line("scene on show, back to", std::vector<int>{level.currentIndex(), level.backScene});
  line("won", std::vector<int>{level.won()});
  out.push_back("bubble " + (level.ui.bubbleOnShow() ? level.ui.bubbleLine() : std::string("-")));
  Words overlay;
  level.ui.writeKept(overlay);
  out.push_back("overlay kept" + overlay.s.str());
  line("inventory", level.inventory());
  line("selected place", std::vector<int>{level.selectedPlace(), level.selectedItem().item});
  line("answers", level.answers());
  for (const auto& k : level.combinations()) line("combination", std::vector<int>{k.a, k.b, k.c});
  for (int i = 0; i < level.sceneCount(); ++i) {
    Scene& scene = level.returnScene(i);
    Words kept;
    scene.writeKept(kept);
    out.push_back(scene.name() + " kept" + kept.s.str());
    for (const Mechanic* m : scene.mechanics()) {
      Words puzzle;
      m->writeKept(puzzle);
      out.push_back(scene.name() + " puzzle" + puzzle.s.str());
    }
    describe(scene, "", out);
  }
  return out;
}

std::optional<std::string> firstDifference(const std::vector<std::string>& before,
                                           const std::vector<std::string>& after) {
  // Runs to the longer list: with 5 lines before and 6 after, index 5 compares "(nothing)" with
  // the added line.
  for (size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
    const std::string& b = i < before.size() ? before[i] : "(nothing)";
    const std::string& a = i < after.size() ? after[i] : "(nothing)";
    if (a != b) return "was \"" + b + "\", is \"" + a + "\"";
  }
  return std::nullopt;
}

}  // namespace lockout
