#include "screens/HintWords.h"

#include "frame/Texts.h"

namespace lockout {

namespace {

// Two sentences one after the other: a space between English ones, none
// after a Chinese one (its full stop holds its own room).
std::string joined(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  const bool wide =
      first.size() >= 3 && (static_cast<unsigned char>(first[first.size() - 3]) & 0xF0) == 0xE0;
  return first + (wide ? "" : " ") + second;
}

}  // namespace

HintWords hintWords(const Texts& level, const Texts& shell, int step, int tiers, bool side,
                    int language) {
  HintWords words;
  auto hint = level.hint(step, language);
  words.nudge = tiers >= 1 && hint ? hint->nudge : shell.text("hints.buyNudge", language);
  // Offered only once the way out needs nothing more: the player is told so.
  if (side) words.nudge = joined(shell.text("hints.sideStep", language), words.nudge);
  if (tiers >= 2 && hint) {
    words.answer = hint->answer;
    if (!hint->outOfReach.empty()) words.answer = joined(words.answer, hint->outOfReach);
  }
  return words;
}

std::string answerBelow(std::size_t nudgeLines, const std::string& answer) {
  if (answer.empty()) return answer;
  // The empty lines leave the nudge's room, and one more between the two.
  return std::string(nudgeLines + 1, '\n') + answer;
}

}  // namespace lockout
