/*
 * Builds the level's overlay from its art, ties its controls to the level or to the shell's
 * callbacks, and redraws them from the level's state. The constructor looks the main pieces up
 * once and keeps pointers to them; those the art may lack stay null and are tested before use. The
 * level owns the inventory and the selection, so the bar shows a change there only after
 * refresh(), and a press on a place goes back to the level through the page offset. Bubbles move
 * from a queue to the screen, and the end of one opens the next.
 */
#include "frame/LevelUi.h"

#include <algorithm>

#include "display/ArtError.h"
#include "frame/Game.h"
#include "frame/Level.h"

namespace lockout {

namespace {
// bubbleLine() returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNoLine;
}

// tutorial_mc is a reference and must be bound in the initialiser list, so the art is loaded
// there, before the body looks up the other pieces. The body uses level_ only inside handlers that
// run later.
LevelUi::LevelUi(Level& level, const std::shared_ptr<const ArtDocument>& art, bool phoneLayout)
    : Clip("ui"), tutorial_mc(loadArt(art)), level_(level) {
  bubbleText_ = &part("bubbleText");
  tips_ = &part("tips");
  back_ = &part("back");
  for (int k = 1; k <= kSlots; ++k) slots_.push_back(&part(("slot" + std::to_string(k)).c_str()));
  // Every piece is shut to presses first and the controls are opened one by one below; moved
  // further down, this loop would shut them again.
  for (const auto& c : children()) c->setTakesPresses(false);
  back_->setTakesPresses(true);
  back_->onPress([this](Clip&) { level_.pressBack(); });
  for (int k = 0; k < kSlots; ++k) {
    slots_[static_cast<size_t>(k)]->setTakesPresses(true);
    slots_[static_cast<size_t>(k)]->onPress([this, k](Clip&) { pressPlace(k); });
  }
  // The finder and the large view's ways out act on the press, as the
  // room's pieces do; the buttons that lead out of the room or turn a
  // setting act on the release, as a window's buttons do, so that a finger
  // that slides off lets them be.
  auto button = [this](const char* name, bool onRelease, std::function<void()> fn) {
    // A button the art lacks is skipped, unlike the pieces fetched with part(), which throws.
    if (Clip* b = child(name)) {
      b->setTakesPresses(true);
      if (onRelease)
        b->onClick([fn = std::move(fn)](Clip&) { fn(); });
      else
        b->onPress([fn = std::move(fn)](Clip&) { fn(); });
    }
  };
  // The callback is tested at the press, so the shell may set it after construction.
  button("hint", true, [this] {
    if (onHint) onHint();
  });
  button("menu", true, [this] {
    if (onMenu) onMenu();
  });
  button("notebook", true, [this] {
    if (onNotebook) onNotebook();
  });
  notes_ = child("notebookCount");
  showNotes(0);
  button("outline", false, [this] { level_.showHotspots(); });
  if (phoneLayout)
    button("sound", true, [this] {
      if (onSound) onSound();
    });
  bigItem_ = child("bigItem");
  if (bigItem_) bigItem_->setVisible(false);
  button("bigClose", false, [this] { closeBigItem(); });
  button("bigLetGo", false, [this] { level_.letGo(); });
  for (const char* name : {"bigClose", "bigLetGo", "bigLetGoLabel"})
    if (Clip* c = child(name)) {
      c->setVisible(false);
      bigControls_.push_back(c);
    }
  tutorial_mc.setVisible(false);
  bubbleText_->setVisible(false);
  sound_ = child("sound");
  soundToast_ = child("soundToast");
  if (soundToast_) soundToast_->setVisible(false);
}

void LevelUi::showSound(bool announce) {
  constexpr double kToastMs = 900;
  const int frame = level_.game().soundOn ? 1 : 2;
  if (sound_) sound_->gotoFrame(frame);
  if (!announce || !soundToast_) return;
  soundToast_->gotoFrame(frame);
  soundToast_->setVisible(true);
  // Each toast takes a number and its timer hides it only if no newer one has come. With toasts at
  // 0 and 500 ms, the first timer fires at 900, finds 2 instead of 1 and does nothing; the second
  // hides the toast at 1400.
  const int toast = ++soundToasts_;
  level_.callLater(kToastMs, [this, toast] {
    if (toast == soundToasts_) soundToast_->setVisible(false);
  });
}

void LevelUi::showNotes(std::size_t pages) {
  if (!notes_) return;
  notes_->setVisible(pages > 0);
  notes_->setText(std::to_string(pages));
  if (Clip* badge = child("notebookBadge")) badge->setVisible(pages > 0);
}

bool LevelUi::showBigItem(int item) {
  if (!bigItem_) return false;
  bigItem_->num = item;
  bigItem_->setVisible(true);
  bigItemShown_ = item;
  for (Clip* c : bigControls_) c->setVisible(true);
  // The language may have changed since the view last showed.
  if (Clip* label = child("bigLetGoLabel"))
    label->setText(level_.game().texts("shell").text("overlay.letGo", level_.game().language));
  return true;
}

void LevelUi::noteTap(Point at, bool nothingHappened) {
  // The serial grows with each tap, so two taps at the same point and time can still be told
  // apart.
  const std::uint64_t serial = tap_ ? tap_->serial + 1 : 1;
  tap_ = Tap{.at = at,
             .when = level_.game().clock().now(),
             .nothingHappened = nothingHappened,
             .serial = serial};
}

double LevelUi::tapAgeMs() const {
  // The clock counts microseconds: a difference of 250000 gives 250 ms.
  return tap_ ? static_cast<double>(level_.game().clock().now() - tap_->when) / 1000.0 : 0;
}

const Tap* LevelUi::liveTap() const {
  return tap_ && tapAgeMs() < Tap::kRippleMs ? &*tap_ : nullptr;
}

bool LevelUi::isPlace(const Clip* clip) const {
  for (; clip && clip != this; clip = clip->parent())
    if (std::find(slots_.begin(), slots_.end(), clip) != slots_.end()) return true;
  return false;
}

bool LevelUi::isBigItemControl(const Clip* clip) const {
  for (; clip && clip != this; clip = clip->parent())
    if (std::find(bigControls_.begin(), bigControls_.end(), clip) != bigControls_.end())
      return true;
  return false;
}

void LevelUi::closeBigItem() {
  if (bigItem_) bigItem_->setVisible(false);
  bigItemShown_ = std::nullopt;
  for (Clip* c : bigControls_) c->setVisible(false);
}

Clip& LevelUi::loadArt(const std::shared_ptr<const ArtDocument>& art) {
  // The pieces must exist, and the art be stored, before part() runs: it searches the children and
  // names the art's file in its error.
  art->instantiate(*this, art);
  this->art = art;
  return part("tutorial_mc");
}

Clip& LevelUi::part(const char* name) {
  if (Clip* c = child(name)) return *c;
  throw ArtError(art->fileName() + ": the level's overlay has no \"" + name + "\"");
}

void LevelUi::flushTipsNum() {
  int tips = level_.game().tipsNum;
  tips_->setText(std::to_string(tips));
  level_.game().emit({Event::Kind::Tips, tips, {}});
}

void LevelUi::refresh() {
  back_->setVisible(level_.currentIndex() != 0);
  const auto& items = level_.inventory();
  // Paging also needs a third frame on the last place; without it, items past the eighth are not
  // shown. With 10 items, seven places show items 0 to 6 and the eighth turns to items 7 to 9.
  const bool paged = items.size() > slots_.size() && slots_.back()->frameCount() >= 3;
  const size_t shown = paged ? slots_.size() - 1 : slots_.size();
  // Losing items can leave the page start past the end, so it falls back to the first page.
  if (!paged || firstShown_ >= items.size()) firstShown_ = 0;
  for (size_t k = 0; k < slots_.size(); ++k) {
    Clip& slot = *slots_[k];
    if (paged && k == shown) {
      slot.num = 0;
      slot.gotoFrame(3);
      continue;
    }
    size_t index = firstShown_ + k;
    slot.num = k < shown && index < items.size() ? items[index] : 0;
    // The selection is an inventory index, not a place, so a selected item on another page lights
    // nothing here.
    slot.gotoFrame(static_cast<int>(index) == level_.selectedPlace() && slot.num ? 2 : 1);
  }
}

void LevelUi::pressPlace(int place) {
  const auto& items = level_.inventory();
  // This must work out the same layout as refresh(), or a press would reach a different item from
  // the one drawn.
  const bool paged = items.size() > slots_.size() && slots_.back()->frameCount() >= 3;
  const size_t shown = paged ? slots_.size() - 1 : slots_.size();
  if (paged && static_cast<size_t>(place) == shown) {
    *firstShown_ += shown;
    if (firstShown_ >= items.size()) firstShown_ = 0;
    refresh();
    return;
  }
  // The index may lie past the last item, as a press on an empty place does; pressSlot() deals
  // with that.
  level_.pressSlot(static_cast<int>(firstShown_) + place);
}

void LevelUi::queueBubble(int number, std::vector<std::string> lines, std::function<void()> done) {
  pending_->push_back({number, std::move(lines), std::move(done)});
  // While a callback runs in endBubble() no bubble is on show, so ending_ is what keeps a new one
  // in the queue.
  if (!bubbleOnShow() && !ending_) openNextBubble();
}

void LevelUi::openNextBubble() {
  if (pending_.empty()) return;
  current_ = std::move(pending_->front());
  pending_->pop_front();
  line_ = 0;
  tutorial_mc.setVisible(true);
  bubbleText_->setVisible(true);
  bubbleText_->setText(bubbleLine());
  level_.game().emit({Event::Kind::BubbleOpened, 0, {}});
  // A list with no text at all ends at once.
  if (bubbleLine().empty()) endBubble();
}

const std::string& LevelUi::bubbleLine() const {
  // An empty line also reads as the end: of "a", "", "b" only "a" is shown.
  if (!bubbleOnShow() || line_ >= (*current_)->lines.size()) return kNoLine;
  return (*current_)->lines[line_];
}

void LevelUi::advanceBubble() {
  if (!bubbleOnShow()) return;
  ++*line_;
  if (bubbleLine().empty()) {
    endBubble();
  } else {
    bubbleText_->setText(bubbleLine());
  }
}

void LevelUi::finishBubble() {
  if (bubbleOnShow()) endBubble();
}

void LevelUi::endBubble() {
  // The callback is moved out first, since the reset destroys the bubble that holds it.
  auto done = std::move((*current_)->done);
  current_->reset();
  bubbleText_->setVisible(false);
  // A bubble asked for by the callback waits until this one has closed.
  ending_ = true;
  if (done) done();
  ending_ = false;
  level_.game().emit({Event::Kind::BubbleClosed, 0, {}});
  // The next bubble opens after the closing event, so listeners hear each close before the next
  // opening.
  if (!pending_.empty()) {
    openNextBubble();
  } else {
    tutorial_mc.setVisible(false);
  }
}

}  // namespace lockout
