// The read-out of a keypad or a pad: what has been entered so far, drawn by
// pieces of the art and stepped by the mechanic itself. Presentation only:
// its pieces take no presses and change no rule.
//
// Two ways to draw it, either or both:
//   .count  = "display"                one piece; frame 1 + the number of keys entered
//                                      (frame 1: nothing entered)
//   .places = {"digit1", "digit2"}     one piece a place; frame 1 its placeholder mark (or
//                                      blank), frame 1 + k the symbol of the k-th key of the
//                                      mechanic's list alone: the entry replaces the mark,
//                                      never lies over it, and fits the place
// and, with either or alone:
//   .wrong  = "wrongShown"             one piece, shown from the moment a wrong entry is
//                                      cleared until the next key: the player sees that the
//                                      code was tried and refused, not just lost
#pragma once

#include <string>
#include <vector>

namespace lockout {

class Scene;

struct EntryDisplay {
  std::string count;
  std::vector<std::string> places;
  std::string wrong;
  bool any() const { return !count.empty() || !places.empty() || !wrong.empty(); }
};

// Binds `display` to `scene`: asks the art for the frames it needs (`longest`
// entries, `symbols` keys), takes its pieces out of hit testing, shows nothing entered.
void setupEntryDisplay(Scene& scene, const EntryDisplay& display, int longest, int symbols);

// Shows an entry: `entered` holds, for each key taken in order, its place
// (from 1) in the mechanic's list of keys. The wrong-entry mark goes.
void showEntry(Scene& scene, const EntryDisplay& display, const std::vector<int>& entered);

// Shows nothing entered, under the wrong-entry mark.
void showWrongEntry(Scene& scene, const EntryDisplay& display);

}  // namespace lockout
