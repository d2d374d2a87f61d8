// A window of the shell drawn from assets/art/ui/NAME.svg. Its <text>
// children take their words from assets/text/shell.json under "NAME.ID" in
// the player's language, and its buttons react to a press.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "display/Clip.h"

namespace lockout {

class Game;

class Screen : public Clip {
 public:
  // Throws ArtError when the art is missing or malformed.
  Screen(Game& game, const std::string& name);

  // Re-reads every text in the current language (after a language switch).
  void refreshTexts();
  // The shell text `key` in the current language.
  std::string text(const std::string& key) const;
  // Sets a text child to a text made at run time.
  void say(const std::string& child, const std::string& text);
  // Makes `child` a button; throws ArtError naming the window when missing.
  void button(const std::string& child, std::function<void()> fn);
  Clip& part(const std::string& child);
  // The lines that text child `child` shows its text in.
  std::vector<std::string> lines(const std::string& child);

 protected:
  Game& game_;
};

}  // namespace lockout
