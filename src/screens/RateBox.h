// The rating prompt: a small window with two buttons that react to a full
// click. `btn1` records that the player rated the game and, one minute later,
// gives one extra tip; `btn2` only closes the prompt. Both close it at once.
// Its words are the shell's texts, in the player's language, as in every
// window of the shell.
#pragma once

#include "screens/Screen.h"

namespace lockout {

class Game;

// The rating reward outlives the game: its due time is kept in the store
// ("rewardsDue"), and a reward still pending when the game closes is given at
// the next start once it is due. Called once at start by the shell.
void resumeRatingRewards(Game& game);

class RateBox : public Screen {
 public:
  static constexpr double kRewardDelayMs = 60000;
  // Loads assets/art/ui/ratebox.svg; throws ArtError when a button is missing.
  explicit RateBox(Game& game);

 private:
  void onButton(Clip& button);
};

}  // namespace lockout
