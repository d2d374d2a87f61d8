// The base of every scene class: one view of a level, whose named children
// (its pieces and hotspots) come from the scene's art. A scene class is its
// set-up plus one short handler per piece; the calls here are the shared
// moves of every room (show, hide, frames, presses, items, hints), and the
// puzzle mechanics live beside it in src/frame/.
//
// Other scenes of the level reach a scene through lvl->returnScene(i) and use
// the same calls on its pieces.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/Clip.h"
#include "frame/Kept.h"
#include "frame/Level.h"
#include "frame/Mechanic.h"

namespace lockout {

class Scene : public Clip, public StateOwner {
 public:
  Scene() = default;
  // Runs once, when the level starts, before the first press.
  virtual void setup() {}

  Level* lvl = nullptr;
  int index() const { return index_; }

  // --- pieces ---
  // The child of that name; throws ArtError naming the scene and the child
  // when the art has none (or it was taken out of the scene).
  Clip& piece(std::string_view name);
  bool has(std::string_view name) const { return child(name) != nullptr; }
  // True when a press on the piece reaches its handler: shown, taking
  // presses, and handled.
  bool pressable(std::string_view name) {
    Clip& c = piece(name);
    return c.visible() && c.takesPresses() && c.hasPressHandler();
  }
  void show(std::string_view name) { piece(name).setVisible(true); }
  void hide(std::string_view name) { piece(name).setVisible(false); }
  void show(std::initializer_list<std::string_view> names);
  void hide(std::initializer_list<std::string_view> names);
  bool visible(std::string_view name) { return piece(name).visible(); }
  int frame(std::string_view name) { return piece(name).frame(); }
  void gotoFrame(std::string_view name, int frame);
  void noPresses(std::string_view name) { piece(name).setTakesPresses(false); }
  void pressesAsWhole(std::string_view name) { piece(name).setTakesPressesAsWhole(true); }
  void removeHandler(std::string_view name) { piece(name).removePressHandlers(); }
  // Takes a hotspot out of the scene for good.
  void takeOut(std::string_view name);

  // --- handlers ---
  void onPress(std::string_view name, std::function<void()> fn);
  void onPress(std::string_view name, std::function<void(Clip&)> fn);
  template <class S>
  void onPress(std::string_view name, void (S::*method)()) {
    onPress(name, std::function<void()>([this, method] { (static_cast<S*>(this)->*method)(); }));
  }
  template <class S>
  void onPress(std::string_view name, void (S::*method)(Clip&)) {
    onPress(name, std::function<void(Clip&)>(
                      [this, method](Clip& c) { (static_cast<S*>(this)->*method)(c); }));
  }
  template <class Handler>
  void onPress(std::initializer_list<std::string_view> names, Handler h) {
    for (auto n : names) onPress(n, h);
  }

  // --- the way out ---
  // The opened exit's opening in this view (`doorOpen`): a tap on it leaves
  // the room at once, through the rules' exit piece `exit` of scene `at`,
  // exactly as a tap there would (Level::leaveThrough). Set it up once; the
  // art check holds the opening to leading out.
  void leadsOut(std::string_view opening, int at, std::string_view exit);
  struct WayOut {
    int scene;
    std::string exit;
  };
  const std::map<std::string, WayOut, std::less<>>& waysOut() const { return waysOut_; }

  // --- items ---
  int selected() const { return lvl->selectedForRoom(); }
  bool holding(int item) const { return selected() == item; }
  void consume() { lvl->removeSelectedItem(); }
  Scene& scene(int index) { return lvl->returnScene(index); }

  // --- one-shot hints (tutorial bubbles) ---
  // While `guard` holds, opens bubble `number` of the level's texts in
  // `language`; its callback hides the bubble and, when `clearsItself`,
  // clears the guard so that the bubble shows once.
  void hint(Kept<bool>& guard, int number, bool clearsItself, int language);

  // --- what the art check reads ---
  // Declares that piece `over` lies above piece `under` and covers it whole.
  void cover(std::string_view over, std::string_view under);
  // Declares that the code steps `name` up to frame `frames`.
  void needFrames(std::string_view name, int frames);
  // Declares a piece that only shows state (a read-out, a picture that
  // follows another scene): it takes no presses from now on, and the check
  // holds it to that.
  void showsState(std::string_view name);
  const std::set<std::string, std::less<>>& stateShown() const { return stateShown_; }
  const std::vector<std::pair<std::string, std::string>>& covers() const { return covers_; }
  // Every piece the code has asked for, with the highest frame it needs.
  const std::map<std::string, int, std::less<>>& piecesUsed() const { return used_; }
  const std::set<std::string, std::less<>>& piecesMissing() const { return missing_; }

  // --- what the solver reads ---
  // The puzzle mechanics set up on this scene, in the order of their set-up.
  const std::vector<Mechanic*>& mechanics() const { return mechanics_; }
  void addMechanic(Mechanic& m);
  // Names the pieces whose sight tells the solution of `puzzle`, a mechanic
  // of this scene, each one alone: {scene index, piece[, frame]}, in any
  // scene of the level. Named in the set-up, also for a puzzle set up later,
  // so that tools know it from the start.
  void clues(Mechanic& puzzle, std::initializer_list<Clue> pieces) {
    for (const auto& c : pieces) puzzle.addClueSet({c});
    named(puzzle);
  }
  // The same for an answer spread over several pieces (three signs, each
  // giving one row): only all of them together tell it.
  void cluesTogether(Mechanic& puzzle, std::initializer_list<Clue> pieces) {
    puzzle.addClueSet(pieces);
    named(puzzle);
  }
  const std::vector<const Mechanic*>& cluesNamed() const { return cluesNamed_; }
  // A value of the scene's own (not shown by any piece) that changes what
  // later presses do, such as a bubble that shows once, is declared as a
  // `Kept` member: tools that tell two states of a room apart read it from
  // keptValues().

 private:
  friend class Level;
  int index_ = 0;
  std::vector<std::pair<std::string, std::string>> covers_;
  std::map<std::string, int, std::less<>> used_;
  std::set<std::string, std::less<>> missing_;
  std::set<std::string, std::less<>> takenOut_;
  std::set<std::string, std::less<>> stateShown_;
  std::map<std::string, WayOut, std::less<>> waysOut_;
  // In the art check a missing piece is recorded and stood in for, so that
  // one run finds every fault.
  bool lenient_ = false;
  std::map<std::string, ClipPtr, std::less<>> standIns_;
  std::vector<Mechanic*> mechanics_;
  std::vector<const Mechanic*> cluesNamed_;
  void named(const Mechanic& puzzle) {
    if (std::find(cluesNamed_.begin(), cluesNamed_.end(), &puzzle) == cluesNamed_.end())
      cluesNamed_.push_back(&puzzle);
  }
  Clip* findPiece(std::string_view name);
  std::vector<std::pair<std::string_view, Clip*>> pieceIndex_;
  size_t indexedChildren_ = 0;
};

// A plain picture view: no handlers, cached as a bitmap.
class PictureScene : public Scene {
 public:
  void setup() override { setCachedAsBitmap(true); }
};

}  // namespace lockout
