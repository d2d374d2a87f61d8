// One level being played: its scenes (one per scene index, all created and
// set up before the first press), the inventory, the back control and the
// overlay `ui`. Every scene holds it as `lvl`. After `win` it takes no more
// presses.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "display/Clip.h"
#include "display/Clock.h"
#include "frame/InventorySlot.h"
#include "frame/LevelDef.h"
#include "frame/LevelUi.h"
#include "frame/Notebook.h"
#include "frame/Texts.h"

namespace lockout {

class Game;
class Scene;

// Made before the Level's other members, so that `ui` can refer to it.
struct LevelUiHolder {
  std::shared_ptr<LevelUi> uiClip;
};

class Level : private LevelUiHolder, public Clip {
 public:
  // Builds every scene from its art and runs every set-up; `start()` then
  // shows the hub. Throws ArtError when art is missing or malformed.
  Level(const LevelDef& def, Game& game);
  ~Level() override;
  void start();

  int number() const { return number_; }
  Game& game() const { return game_; }

  // --- what the scenes use ---
  void showScene(int index);
  int backScene = 0;
  Scene& returnScene(int index);
  template <class S>
  S& returnScene(int index) {
    return dynamic_cast<S&>(returnScene(index));
  }
  void addItem(int item);
  const InventorySlot& selectedItem() const { return selected_; }
  // What the rooms see of the selection. Each look is counted, so that a
  // tool exploring the room can tell the presses that depend on the held
  // item from those that do not.
  int selectedForRoom() const {
    ++selectionLooks_;
    return selected_.item;
  }
  unsigned long selectionLooks() const { return selectionLooks_; }
  void removeSelectedItem();
  void addItemCombination(int a, int b, int c, std::function<void()> then = {});
  // Shows bubble `number` of the level's texts, in the words given, once the
  // bubbles before it have closed.
  void showBubble(int number, std::vector<std::string> lines, std::function<void()> done);
  void playSound(std::string_view cue);
  // A delayed call on the room's clock: it is dropped if the level closes
  // first. The room's clock moves with the game's, and alone while a resumed
  // attempt is played again, so the replay leaves the game's clock (and a
  // reward that waits on it) where it was.
  void callLater(double delayMs, std::function<void()> fn);
  // True while a delayed call of this level has yet to run.
  bool timersPending() const;
  Clock& clock() { return clock_; }
  void passAnswer(int step);
  void win();
  // Shows scene `index` and presses its piece `exit` as a tap on it would
  // (told as a hit, then its handlers): an opened exit seen from elsewhere
  // leads out through the rules' own exit piece, which stays the one that
  // wins. Where that piece takes no press now, only the scene is shown.
  void leaveThrough(int index, std::string_view exit);
  LevelUi& ui;

  // --- what the player does ---
  // One thing the player did, as the shell keeps it to resume an attempt.
  struct Input {
    enum class Kind { Press, Select, Deselect, Combine, FinishBubble } kind = Kind::Press;
    Point at;
    int a = 0, b = 0;
  };
  // Does what `input` says, as the player would; false when it cannot be
  // done. A press at no real point (not a number, or infinite) is refused.
  bool apply(const Input& input);
  void press(Point p);
  void pressBack();
  // Selects the first held copy of `item`; false when none is held.
  bool select(int item);
  // Selects the item in inventory place `index` (from 0), as a press on it would.
  void selectSlot(int index);
  void deselect();
  // Lets go of the held item from the overlay (its large view's button, an
  // empty place of the bar): part of a press already told, so not told again.
  void letGo();
  // Combines two held items as the player does; false when either is not
  // held. Where the pair makes nothing, nothing changes. Nothing is selected
  // afterwards.
  bool combine(int a, int b);
  // Runs the bubble on show to its end; false when none is on show.
  bool finishBubble();
  // A press on inventory place `index`: select, combine, or (on the
  // selected item) show it large; tapped again while large, it is let go.
  // A press on an empty place lets go of the held item.
  void pressSlot(int index);
  // Outlines every hotspot of the scene on show for two seconds.
  void showHotspots();
  bool hotspotsShown() const;
  // The pieces of the scene on show that a press reaches and that react to
  // it (whatever they then do with the held item, or without it): what the
  // hotspot finder outlines.
  std::vector<Clip*> hotspots();
  // Told of everything the player does in the level, before it is done (the
  // shell keeps it all so that an attempt left unfinished can be resumed).
  std::function<void(const Input&)> onInput;
  // Told after each of those has been done.
  std::function<void()> afterInput;

  // --- what the shell, the tools and the tests read ---
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  int currentIndex() const { return current_; }
  Scene& current() { return *scenes_.at(static_cast<size_t>(current_)); }
  bool won() const { return won_; }
  const std::vector<int>& inventory() const { return items_; }
  // Every item the player has been given in this attempt, held or not.
  const std::set<int>& itemsGained() const { return gained_; }
  int selectedPlace() const { return selectedIndex_; }
  const std::set<int>& answers() const { return answers_; }
  const Texts& texts() const;
  // The clues the player has seen in this attempt, looked at after every
  // input and when the level starts.
  const Notebook& notebook() const { return *notebook_; }
  Notebook& notebook() { return *notebook_; }
  struct Combination {
    int a, b, c;
    std::function<void()> then;
  };
  const std::vector<Combination>& combinations() const { return combinations_; }

 private:
  // True when the press reached a piece of the scene that reacts and it
  // changed nothing.
  bool handlePress(Point p);
  void fitTaps();
  // The piece of the scene on show whose handler a press at `p` runs, or nullptr.
  Clip* reacting(Point p);
  void doDeselect();
  void doCombine(int a, int b);
  bool held(int a, int b) const;
  // What the player does may close this level (the menu button leaves the
  // room): the level then lives on until that input has been done and told.
  struct InputInProgress {
    explicit InputInProgress(Level& level) : hold(level.hold()) {}
    ClipPtr hold;
  };
  void told(const Input& input) {
    if (onInput) onInput(input);
  }
  void done() {
    notebook_->look();
    if (afterInput) afterInput();
  }
  const Combination* findCombination(int a, int b) const;
  void removeAt(size_t index);

  Game& game_;
  int number_;
  std::vector<Scene*> scenes_;
  int current_ = 0;
  std::vector<int> items_;
  std::set<int> gained_;
  int selectedIndex_ = -1;
  mutable unsigned long selectionLooks_ = 0;
  InventorySlot selected_;
  std::vector<Combination> combinations_;
  std::set<int> answers_;
  bool won_ = false;
  Clock clock_;
  std::int64_t hotspotsUntil_ = -1;
  std::unique_ptr<Notebook> notebook_;
};

}  // namespace lockout
