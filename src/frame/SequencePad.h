// A sequence pad: buttons to be pressed in one order. Each press plays
// "click_num" and appends the button to `passWords`; the right button marks
// itself (frame 2, or hides) and stops taking presses, a wrong one restores
// every entered button and empties `passWords` at once. When `passWords` is
// as long as `answers` the pad is solved.
//
// Multi-stage: `allAnswers` holds the lists of several stages; each finished
// stage restores its buttons and tells `onStage` how many stages remain, and
// the pad finishes (handlers removed) after the last.
//
// An optional read-out (`display`) shows the buttons entered in the stage in
// hand: it clears when they are restored (a wrong press, a finished stage)
// and keeps the whole entry when a plain pad is solved.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/EntryDisplay.h"
#include "frame/Mechanic.h"

namespace lockout {

class Clip;
class Scene;

enum class ButtonMark { Frame2, Hide };

struct SequenceSpec {
  std::vector<std::string> buttons;              // every button of the pad
  std::vector<std::vector<std::string>> stages;  // one list for a plain pad
  ButtonMark mark = ButtonMark::Frame2;
  std::function<void(int stagesLeft)> onStage;  // multi-stage pads only
  // After each press is judged: true for the right button, false for a wrong one.
  std::function<void(bool right)> onEntry;
  std::function<void()> onSolved;
  EntryDisplay display;  // places show the k-th button of `buttons` at frame 1 + k
};

class SequencePad : public Mechanic {
 public:
  SequencePad() = default;
  SequencePad(const SequencePad&) = delete;
  SequencePad& operator=(const SequencePad&) = delete;
  void setup(Scene& scene, SequenceSpec def);
  void press(Clip& button);
  void detach();
  bool finished() const { return finished_; }
  // The presses that finish the stage in hand (the whole pad when it has one).
  std::vector<std::string> solutionPresses() const override;
  std::vector<std::string> pressPieces() const override;

  Kept<std::vector<std::string>> answers{*this};
  Kept<std::vector<std::string>> passWords{*this};
  Kept<std::vector<std::vector<std::string>>> allAnswers{*this};

 private:
  void restoreEntered();
  void showEntered();
  Scene* scene_ = nullptr;
  SequenceSpec spec_;
  bool multiStage_ = false;
  Kept<bool> finished_{*this, false};
  Kept<bool> detached_{*this, false};
};

}  // namespace lockout
