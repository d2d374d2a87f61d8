// A keypad: keys carry their number in `num`. Each press appends the key's
// number to `passWords`, changes the key's look and plays "click_num"; when
// `passWords` holds as many numbers as the solution it is judged: a match
// runs `onSolved`, anything else empties it and restores every key's look.
// Nothing is judged before the count is reached; failures are not counted.
// An optional read-out (`display`) shows the keys entered and clears with them,
// under a wrong-entry mark when the code was wrong.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/EntryDisplay.h"
#include "frame/Mechanic.h"

namespace lockout {

class Clip;
class Scene;

enum class KeyLook {
  Hide,        // the pressed key hides, so it cannot be pressed twice in one attempt
  Indicator,   // the key's indicator `it<num>` shows; the key stays pressable
  BrightDark,  // `bright<num>` hides and `dark<num>` shows
  // The key steps to frame 2 and takes no presses: a key that stays pressed,
  // which its frame 2 draws lit (the yellow glow ring), never sunken.
  Lit,
};

struct KeypadSpec {
  std::vector<std::string> keys;  // the pieces that take the presses
  std::vector<int> nums;          // their numbers; empty: 1, 2, ... in order
  KeyLook look = KeyLook::Hide;
  std::vector<int> solution;
  std::function<void()> onSolved;
  EntryDisplay display;  // places show the k-th key of `keys` at frame 1 + k
};

class Keypad : public Mechanic {
 public:
  Keypad() = default;
  Keypad(const Keypad&) = delete;
  Keypad& operator=(const Keypad&) = delete;
  void setup(Scene& scene, KeypadSpec def);
  void press(Clip& key);
  void detach();
  // Every key back to its unpressed look.
  void restore();
  std::vector<std::string> solutionPresses() const override;
  std::vector<std::string> pressPieces() const override;

  Kept<std::vector<int>> passWords{*this};

 private:
  void showEntered();
  Scene* scene_ = nullptr;
  KeypadSpec spec_;
  Kept<std::vector<int>> enteredKeys_{*this};  // the place in `keys` of each key entered
  Kept<bool> detached_{*this, false};
};

}  // namespace lockout
