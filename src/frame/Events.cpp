/*
 * Turns one event into a short line of text by switching on its kind and adding the number or name
 * where that kind's line shows one.
 */
#include "frame/Events.h"

namespace lockout {

std::string traceLine(const Event& e) {
  using K = Event::Kind;
  switch (e.kind) {
    case K::LevelOpened: return "level " + std::to_string(e.number);
    case K::SceneShown: return "scene " + std::to_string(e.number);
    // A press that met no piece carries an empty name and reads "hit none".
    case K::Hit: return "hit " + (e.name.empty() ? std::string("none") : e.name);
    case K::Sound: return "sound " + e.name;
    case K::Answer: return "answer " + std::to_string(e.number);
    case K::Win: return "win";
    case K::ItemAdded: return "item + " + std::to_string(e.number);
    case K::ItemRemoved: return "item - " + std::to_string(e.number);
    case K::BubbleOpened: return "bubble open";
    case K::BubbleClosed: return "bubble closed";
    case K::Tips: return "tips " + std::to_string(e.number);
    case K::Flush: return "flush";
    case K::WindowOpened: return "window " + e.name;
    case K::WindowClosed: return "window closed";
    case K::NothingHappens: return "nothing happens";
    case K::LevelClosed: return "level closed";
    case K::Resumed: return "resumed " + std::to_string(e.number) + " presses";
    // The page count in `number` is left out of this line.
    case K::Note: return "note + " + e.name;
  }
  // Reached only by a value outside the listed kinds.
  return "?";
}

}  // namespace lockout
