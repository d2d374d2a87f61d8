// The player's notebook: every clue of the room that the player has had on
// screen in this attempt, one page per way of knowing a solution (a clue
// set of src/frame/Scene.h), in the order seen. A clue enters when the fair
// search would count it seen (ClueSight.h); a set of several pieces enters
// once each of them has been seen. A page keeps what it takes to draw the
// clue again as it looked then (the state of the view's pieces), not a
// picture: pictures are cut when the notebook opens, so that a press that
// adds a page costs next to nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/Geometry.h"
#include "frame/Mechanic.h"

namespace lockout {

class Level;
class StateWriter;

// One named piece of a view as it stood: enough to draw it again.
struct PieceLook {
  int element = -1;  // its art element in the view's document
  bool visible = true;
  int frame = 1;
  double rotation = 0;
  std::optional<Point> pivot;
  std::optional<std::string> text;
};

// One clue piece (or a whole view) as the player saw it.
struct Glimpse {
  int scene = 0;
  int element = -1;               // the clue piece's art element; -1 for a whole view
  std::uint64_t serial = 0;       // later glimpses have higher ones
  Rect area;                      // what the clue covers on the stage
  std::vector<PieceLook> pieces;  // every named piece of the view, as it stood
  std::uint64_t look = 0;         // what the clue piece itself showed
};

struct NotePage {
  std::size_t set = 0;  // in Notebook::clueSets()
  // One per clue of the set, in the set's order: each as it was seen last
  // when the page was made.
  std::vector<std::shared_ptr<const Glimpse>> glimpses;
};

class Notebook {
 public:
  // A page's picture, in stage units (the size the game keeps for pictures).
  static constexpr double kPageWidth = 350, kPageHeight = 260;

  // Reads the level's clue sets; made once every scene is set up.
  explicit Notebook(Level& level);

  // Looks at what is on show now: a clue set seen whole for the first time,
  // or seen again looking otherwise than on any of its pages (a display
  // that moved on, not a piece the player turns himself), gets a page,
  // told as an event. Returns the number of pages added.
  int look();
  const std::vector<NotePage>& pages() const { return pages_; }
  const std::vector<std::vector<Clue>>& clueSets() const { return sets_; }
  // The names a page is told by: the set's pieces, or the view's name for a
  // clue that is the whole view.
  std::string pageName(const NotePage& page) const;
  // What the player has seen, for the key of the player's state: a room
  // whose notebook differs is not the room as it was left.
  void writeSeen(StateWriter& w) const;
  // Forgets every page and every clue seen.
  void clear();

 private:
  std::shared_ptr<const Glimpse> glimpse(const Clue& clue, std::uint64_t look) const;
  std::uint64_t lookOf(const Clue& clue) const;
  bool turnedByPlayer(const Clue& clue) const;

  Level& level_;
  std::vector<std::vector<Clue>> sets_;
  std::vector<Clue> clues_;                           // each piece once
  std::vector<std::vector<std::size_t>> members_;     // per set, its clues in clues_
  std::vector<std::shared_ptr<const Glimpse>> seen_;  // per clue, as seen last
  std::vector<NotePage> pages_;
  std::uint64_t glimpses_ = 0;
};

}  // namespace lockout
