// The overlay of a running level, drawn above its scenes from
// assets/art/ui/level_ui.svg (or, for a phone, level_ui_phone.svg, which sets
// the same controls in columns beside the scene): the inventory bar (slot1..slot8), the back
// control, the tip counter, the hint button, the notebook with its count of
// pages and the tutorial bubble
// `tutorial_mc` with its line of text `bubbleText`. Bubbles asked for while
// one is on show wait their turn: none is dropped or shown twice.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "display/ArtDocument.h"
#include "display/Clip.h"
#include "frame/Kept.h"
#include "frame/TapRipple.h"

namespace lockout {

class Level;

class LevelUi : public Clip, public StateOwner {
 public:
  static constexpr int kSlots = 8;

  // The overlay's art for the desktop's arrangement or the phone's.
  static const char* artFile(bool phoneLayout) {
    return phoneLayout ? "ui/level_ui_phone.svg" : "ui/level_ui.svg";
  }

  // Throws ArtError when the art lacks one of the controls. In the phone's
  // arrangement the sound setting on the bar is a button of its own; on the
  // desktop it only shows the setting, beside the hint button.
  LevelUi(Level& level, const std::shared_ptr<const ArtDocument>& art, bool phoneLayout = false);

  Clip& tutorial_mc;
  // Shows the current tipsNum of the Game.
  void flushTipsNum();

  // --- bubbles ---
  // Bubble `number` of the level's texts, in `lines`: the room's state
  // knows a bubble by its number and line, never by its words, which follow
  // the language.
  void queueBubble(int number, std::vector<std::string> lines, std::function<void()> done);
  bool bubbleOnShow() const { return current_->has_value(); }
  // One press on the bubble: the next line, or the end of the bubble.
  void advanceBubble();
  // Runs the bubble on show to its end (all of its lines).
  void finishBubble();
  const std::string& bubbleLine() const;

  // Redraws the inventory bar and the back control from the level's state.
  void refresh();

  // --- the held item shown large (pressing the selected item) ---
  // The view carries its own ways out where the art draws them: `bigClose`
  // closes it and the item stays held, `bigLetGo` (labelled `bigLetGoLabel`)
  // lets go of the item. False when the overlay has no large view.
  bool showBigItem(int item);
  bool bigItemOnShow() const { return bigItemShown_->has_value(); }
  void closeBigItem();
  Clip* bigItem() const { return bigItem_; }
  // True for one of the large view's controls (or a part of one).
  bool isBigItemControl(const Clip* clip) const;
  // Where the large view shows the item, in stage units; a tap there closes it.
  static Rect bigItemPanel() { return Rect{236, 120, 636, 520}; }
  // True for a place of the inventory bar (or a part of one).
  bool isPlace(const Clip* clip) const;

  // --- the answer to every tap (the ripple) ---
  void noteTap(Point at, bool nothingHappened);
  const std::optional<Tap>& lastTap() const { return tap_; }
  // The last tap while its ripple lasts, or nullptr.
  const Tap* liveTap() const;
  // Milliseconds since the last tap (meaningless without one).
  double tapAgeMs() const;

  // Shows the game's sound setting on the bar; with `announce`, also for a
  // moment over the scene, where the player looks (the setting just changed).
  void showSound(bool announce);

  // Shows how many pages the notebook holds on its control (none: no count).
  void showNotes(std::size_t pages);

  // The shell's buttons of the bar; unset, they do nothing.
  std::function<void()> onHint;
  std::function<void()> onNotebook;
  std::function<void()> onMenu;
  std::function<void()> onSound;  // the phone's arrangement only

 private:
  void openNextBubble();
  void endBubble();
  Clip& part(const char* name);
  Clip& loadArt(const std::shared_ptr<const ArtDocument>& art);

  struct Bubble {
    int number = 0;
    std::vector<std::string> lines;
    std::function<void()> done;
    // A bubble is the room's state by which one it is; its callback is the
    // scene's that asked for it.
    friend void writeState(StateWriter& w, const Bubble& b) { writeState(w, b.number); }
  };
  Level& level_;
  Clip* bubbleText_ = nullptr;
  Clip* tips_ = nullptr;
  Clip* back_ = nullptr;
  Clip* bigItem_ = nullptr;
  std::vector<Clip*> bigControls_;  // shown and hidden with the large view
  Clip* sound_ = nullptr;           // optional in the art, as the large view is
  Clip* notes_ = nullptr;           // the notebook's count, optional too
  Clip* soundToast_ = nullptr;
  int soundToasts_ = 0;  // the toast shown last: only its own timer hides it
  std::vector<Clip*> slots_;
  // With more items than places, the last place turns the page (frame 3)
  // and the others show the items from `firstShown_` on.
  Kept<std::size_t> firstShown_{*this, 0};
  void pressPlace(int place);
  Kept<std::deque<Bubble>> pending_{*this};
  Kept<std::optional<Bubble>> current_{*this};
  Kept<std::size_t> line_{*this, 0};
  // The item the large view shows, while it shows: a tap on the held item
  // then lets go of it instead of opening the view.
  Kept<std::optional<int>> bigItemShown_{*this};
  bool ending_ = false;
  std::optional<Tap> tap_;
};

}  // namespace lockout
