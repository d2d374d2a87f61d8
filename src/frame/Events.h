// What happens in a running game, told to whoever listens: the headless
// player prints it as its trace, the front ends play the sound cues, the
// shell records answer steps and wins.
#pragma once

#include <string>

namespace lockout {

struct Event {
  enum class Kind {
    LevelOpened,   // number
    SceneShown,    // number: scene index
    Hit,           // name, empty for none
    Sound,         // name: the cue
    Answer,        // number: the step
    Win,
    ItemAdded,     // number: item id
    ItemRemoved,   // number: item id
    BubbleOpened,
    BubbleClosed,
    Tips,          // number: the count shown
    Flush,
    WindowOpened,  // name
    WindowClosed,
    // A press reached a piece that reacts and changed nothing. Told only by
    // a game whose front end answers such taps (Game::answersTaps); new
    // kinds go last, as the phone page numbers them.
    NothingHappens,
    LevelClosed,  // number: the level that closed
    Resumed,      // number: the presses a resumed room was played again by
    Note,         // number: the notebook's pages now; name: what the new page shows
  };
  Kind kind;
  int number = 0;
  std::string name;
};

// One line of the headless player's trace.
std::string traceLine(const Event& e);

}  // namespace lockout
