/*
 * Checks the clues a level's puzzles name in code against the art and against the level's
 * CLUES.md. checkClues first looks up each clue's scene, piece and frame in the built level, then
 * compares the file's list with the lines clueLines builds, in both directions. That comparison is
 * of whole strings, so changing the wording or numbering built here means changing the CLUES.md
 * files too. Faults are gathered as text and returned together.
 */
#include "app/art/Clues.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "frame/Level.h"
#include "frame/Scene.h"

namespace lockout {

namespace {

constexpr const char* kHeading = "## Clue pieces the code names";

// Places count from 0 in the code and from 1 in the text: place 0 in scene9_7 reads "scene9_7
// puzzle 1".
std::string puzzleName(const Scene& s, size_t place) {
  return s.name() + " puzzle " + std::to_string(place + 1);
}

}  // namespace

std::vector<std::string> clueLines(Level& level) {
  std::vector<std::string> lines;
  // An index outside the level is written as a number instead of being looked up, so a line can
  // still be built for a bad clue. Frame 3 of it4 in scene9_10 reads "scene9_10 it4 at frame 3".
  auto named = [&](const Clue& c) {
    std::string text = c.scene >= 0 && c.scene < level.sceneCount()
                           ? level.returnScene(c.scene).name()
                           : "scene index " + std::to_string(c.scene);
    text += " " + (c.piece.empty() ? std::string("(the whole view)") : c.piece);
    if (c.frame == Clue::kLastFrame) text += " at its last frame";
    if (c.frame > 0) text += " at frame " + std::to_string(c.frame);
    return text;
  };
  for (int i = 0; i < level.sceneCount(); ++i) {
    Scene& s = level.returnScene(i);
    const auto& puzzles = s.cluesNamed();
    for (size_t m = 0; m < puzzles.size(); ++m) {
      std::string line = "- " + puzzleName(s, m) + ":";
      // Clues within a set are joined by "with" and sets by commas: sets {a, b} and {c} read "a
      // with b, c".
      const char* between = " ";
      for (const auto& set : puzzles[m]->clueSets()) {
        line += between;
        between = ", ";
        for (size_t k = 0; k < set.size(); ++k) line += (k ? " with " : "") + named(set[k]);
      }
      lines.push_back(line);
    }
  }
  return lines;
}

std::vector<std::string> checkClues(Level& level, const std::filesystem::path& cluesFile) {
  std::vector<std::string> faults;
  for (int i = 0; i < level.sceneCount(); ++i) {
    Scene& s = level.returnScene(i);
    // Puzzles set up later are known by the clues their set-up names.
    std::vector<const Mechanic*> puzzles(s.mechanics().begin(), s.mechanics().end());
    // Matched by pointer, so a puzzle in both lists is checked once.
    for (const Mechanic* m : s.cluesNamed())
      if (std::find(puzzles.begin(), puzzles.end(), m) == puzzles.end()) puzzles.push_back(m);
    for (size_t m = 0; m < puzzles.size(); ++m) {
      std::vector<Clue> clues;
      for (const auto& set : puzzles[m]->clueSets())
        clues.insert(clues.end(), set.begin(), set.end());
      if (clues.empty())
        faults.push_back(puzzleName(s, m) +
                         ": clue: names no piece whose sight tells its solution");
      for (const Clue& c : clues) {
        if (c.scene < 0 || c.scene >= level.sceneCount()) {
          faults.push_back(puzzleName(s, m) + ": clue: scene index " + std::to_string(c.scene) +
                           " is not a scene of the level");
          continue;
        }
        Scene& at = level.returnScene(c.scene);
        Clip* piece = c.piece.empty() ? nullptr : at.child(c.piece);
        if (!c.piece.empty() && !piece)
          faults.push_back(puzzleName(s, m) + ": clue: " + at.name() + " has no child " + c.piece);
        // Frames count from 1: with 4 frames, 4 passes and 5 is a fault.
        if (piece && c.frame > piece->frameCount())
          faults.push_back(puzzleName(s, m) + ": clue: " + at.name() + " " + c.piece + " has " +
                           std::to_string(piece->frameCount()) + " frames, not " +
                           std::to_string(c.frame));
      }
    }
  }
  // What CLUES.md lists under its heading, to the next heading.
  std::ifstream in(cluesFile);
  std::vector<std::string> listed;
  bool under = false, headed = false;
  for (std::string line; std::getline(in, line);) {
    // A "### " line does not match this prefix, so subheadings leave the section open.
    if (line.rfind("## ", 0) == 0) {
      under = line == kHeading;
      headed = headed || under;
      continue;
    }
    if (under && line.rfind("- ", 0) == 0) listed.push_back(line);
  }
  std::string file = cluesFile.parent_path().filename().string() + "/CLUES.md";
  std::vector<std::string> named = clueLines(level);
  // A file that cannot be opened yields no lines and ends here too, with one fault in place of one
  // for each clue.
  if (!headed && !named.empty()) {
    faults.push_back(file + ": has no heading \"" + kHeading + "\" listing the code's clues");
    return faults;
  }
  // Order and repeated lines do not matter, only whether each line occurs on the other side.
  for (const auto& line : named)
    if (std::find(listed.begin(), listed.end(), line) == listed.end())
      faults.push_back(file + ": lacks the line \"" + line + "\"");
  for (const auto& line : listed)
    if (std::find(named.begin(), named.end(), line) == named.end())
      faults.push_back(file + ": lists \"" + line + "\", which the code does not name");
  return faults;
}

}  // namespace lockout
