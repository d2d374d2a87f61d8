// What the hints window says of one answer step: the nudge, or the offer of
// one until it is bought, and the answer once that is bought too, with the
// lines the shell adds (a side step's note, a step out of reach). The answer
// shares the nudge's box: it starts one line below the nudge's last.
#pragma once

#include <string>

namespace lockout {

class Texts;

struct HintWords {
  std::string nudge;
  std::string answer;  // empty until bought
};

// `tiers` bought of the hint for `step` of a level with texts `level`;
// `side` when the way out does not need the step.
HintWords hintWords(const Texts& level, const Texts& shell, int step, int tiers, bool side,
                    int language);

// The answer's text as set in its box, below `nudgeLines` lines of nudge.
std::string answerBelow(std::size_t nudgeLines, const std::string& answer);

}  // namespace lockout
