/*
 * Builds a window's children from its art, stops their presses and fills in their words. say(),
 * lines() and button() find a child through part(), so a missing one throws.
 */
#include "screens/Screen.h"

#include "display/ArtError.h"
#include "frame/Game.h"

namespace lockout {

Screen::Screen(Game& game, const std::string& name) : Clip(name), game_(game) {
  auto doc = game.art("ui/" + name + ".svg");
  doc->instantiate(*this, doc);
  art = doc;
  // button() turns presses back on for the child it is given.
  for (const auto& c : children()) c->setTakesPresses(false);
  refreshTexts();
}

std::string Screen::text(const std::string& key) const {
  return game_.texts("shell").text(key, game_.language);
}

void Screen::refreshTexts() {
  const Texts& texts = game_.texts("shell");
  for (const auto& c : children()) {
    if (!c->text()) continue;
    std::string key = name() + "." + c->name();
    std::string t = texts.text(key, game_.language);
    // A result equal to its key leaves the child's present words as they are.
    if (t != key) c->setText(t);
  }
}

void Screen::say(const std::string& child, const std::string& text) { part(child).setText(text); }

Clip& Screen::part(const std::string& child) {
  if (Clip* c = this->child(child)) return *c;
  throw ArtError(art->fileName() + ": the " + name() + " window has no \"" + child + "\"");
}

std::vector<std::string> Screen::lines(const std::string& child) {
  Clip& c = part(child);
  if (!c.art || c.artElement < 0) return {};
  return c.art->lines(c.artElement, c.text().value_or(""));
}

void Screen::button(const std::string& child, std::function<void()> fn) {
  Clip& b = part(child);
  b.setTakesPresses(true);
  // Earlier handlers go first, so binding a child again replaces its action instead of adding a
  // second.
  b.removePressHandlers();
  b.onPress([this, fn = std::move(fn)](Clip&) {
    game_.playSound("click_ui");
    fn();
  });
}

}  // namespace lockout
