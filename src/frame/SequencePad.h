// A sequence pad: buttons to be pressed in one order. Each press plays
// "click_num" and appends the button to `passWords`; the right button marks
// itself (frame 2, or hides) and stops taking presses, a wrong one restores
// every entered button and empties `passWords` at once. When `passWords` is
// as long as `answers` the pad is solved.
//
// Multi-stage: `allAnswers` holds the lists of several stages; each finished
// stage restores its buttons and tells `onStage` how many stages remain, and
// the pad finishes (handlers removed) after the last.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lockout {

class Clip;
class Scene;

enum class ButtonMark { Frame2, Hide };

struct SequenceSpec {
  std::vector<std::string> buttons;             // every button of the pad
  std::vector<std::vector<std::string>> stages;  // one list for a plain pad
  ButtonMark mark = ButtonMark::Frame2;
  std::function<void(int stagesLeft)> onStage;  // multi-stage pads only
  // After each press is judged: true for the right button, false for a wrong one.
  std::function<void(bool right)> onEntry;
  std::function<void()> onSolved;
};

class SequencePad {
 public:
  SequencePad() = default;
  SequencePad(const SequencePad&) = delete;
  SequencePad& operator=(const SequencePad&) = delete;
  void setup(Scene& scene, SequenceSpec def);
  void press(Clip& button);
  void detach();
  bool finished() const { return finished_; }

  std::vector<std::string> answers;
  std::vector<std::string> passWords;
  std::vector<std::vector<std::string>> allAnswers;

 private:
  void restoreEntered();
  Scene* scene_ = nullptr;
  SequenceSpec spec_;
  bool multiStage_ = false;
  bool finished_ = false;
};

}  // namespace lockout
