/*
 * Shows the notebook's pages as pictures, in groups of four or one at a time. The page buttons
 * change only first_ (the group) or large_ (the single page), then call refresh, which sets the
 * parts' visibility and the page count and drops the joined picture. picturesSvg joins it again
 * when next asked, from page drawings that pageSvg makes once and keeps in drawn_.
 */
#include "screens/NotebookWindow.h"

#include <algorithm>

#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/NotePicture.h"
#include "frame/Scene.h"

namespace lockout {

namespace {

std::string slotName(int k) {
  return "page" + std::to_string(k + 1);
}

// The large view's way out, drawn over the page's corner as the held item's is.
const char* const kLargeClose =
    "<g><circle cx=\"912\" cy=\"48\" r=\"30\" fill=\"#23262d\" stroke=\"#fffdf5\" "
    "stroke-width=\"4\"/><path d=\"M900 36 L924 60 M924 36 L900 60\" stroke=\"#fffdf5\" "
    "stroke-width=\"6\" stroke-linecap=\"round\"/></g>";

}  // namespace

NotebookWindow::NotebookWindow(Game& game, Level& level)
    : Screen(game, "notebook"), pages_(level.notebook().pages()) {
  // Several glimpses can share a scene, so its art is fetched once; the shared pointers keep it
  // alive for later drawing.
  for (const auto& p : pages_)
    for (const auto& g : p.glimpses)
      if (!art_.count(g->scene)) art_[g->scene] = level.returnScene(g->scene).art;
  button("close", [this] { game_.removeWindow(); });
  button("prev", [this] { turn(-kPagesShown); });
  button("next", [this] { turn(kPagesShown); });
  for (int k = 0; k < kPagesShown; ++k)
    button(slotName(k), [this, k] { showLarge(first_ + static_cast<std::size_t>(k)); });
  button("large", [this] { back(); });
  // The newest pages first come into view: the last four.
  if (pages_.size() > kPagesShown) first_ = (pages_.size() - 1) / kPagesShown * kPagesShown;
  // first_ is a multiple of four: 9 pages give 8 / 4 * 4 = 8, so page 9 opens alone, while 8 pages
  // give 4 and open on pages 5 to 8.
  refresh();
}

Rect NotebookWindow::slot(int k) {
  return part(slotName(k)).frameBounds(1);
}

void NotebookWindow::turn(int by) {
  // Signed, so a step back from 0 gives -4 and is refused instead of wrapping round.
  long next = static_cast<long>(first_) + by;
  if (next < 0 || next >= static_cast<long>(pages_.size())) return;
  first_ = static_cast<std::size_t>(next);
  refresh();
}

void NotebookWindow::showLarge(std::size_t page) {
  if (page >= pages_.size()) return;
  large_ = page;
  refresh();
}

bool NotebookWindow::back() {
  if (!large_) return false;
  large_.reset();
  refresh();
  return true;
}

void NotebookWindow::refresh() {
  const std::size_t n = pages_.size();
  const bool large = large_.has_value();
  part("large").setVisible(large);
  part("empty").setVisible(n == 0 && !large);
  part("binding").setVisible(n > 0 && !large);
  part("prev").setVisible(!large && first_ > 0);
  part("next").setVisible(!large && first_ + kPagesShown < n);
  for (int k = 0; k < kPagesShown; ++k)
    part(slotName(k)).setVisible(!large && first_ + static_cast<std::size_t>(k) < n);
  std::string count;
  if (large) {
    count = std::to_string(*large_ + 1) + " / " + std::to_string(n);
  } else if (n > 0) {
    // With 9 pages, first_ = 4 gives "5–8 / 9" and first_ = 8 gives "9 / 9", with no range for a
    // single page.
    std::size_t last = std::min(n, first_ + kPagesShown);
    count = std::to_string(first_ + 1) +
            (last > first_ + 1 ? "\u2013" + std::to_string(last) : "") + " / " + std::to_string(n);
  }
  say("pageNo", count);
  shown_.reset();
}

const std::string& NotebookWindow::pageSvg(std::size_t page, bool large) {
  // The slot needs no place in the key: first_ moves by whole groups of four, so a page keeps the
  // same slot.
  auto key = std::make_pair(page, large);
  auto at = drawn_.find(key);
  if (at != drawn_.end()) return at->second;
  Rect into = large ? largeArea() : slot(static_cast<int>(page - first_));
  if (!large) {
    // Inside the page's frame.
    into = Rect{into.x0 + 4, into.y0 + 4, into.x1 - 4, into.y1 - 4};
  }
  auto artOf = [this](int scene) -> const ArtDocument* {
    auto a = art_.find(scene);
    return a == art_.end() ? nullptr : a->second.get();
  };
  std::string svg = notePageSvg(pages_.at(page), artOf, into);
  if (large) svg += kLargeClose;
  // A map's entries do not move when others are added, so the returned reference stays good.
  return drawn_.emplace(key, std::move(svg)).first->second;
}

const std::string& NotebookWindow::picturesSvg() {
  if (shown_) return *shown_;
  std::string out;
  if (large_) {
    out = pageSvg(*large_, true);
  } else {
    for (int k = 0; k < kPagesShown; ++k) {
      std::size_t page = first_ + static_cast<std::size_t>(k);
      if (page < pages_.size()) out += pageSvg(page, false);
    }
  }
  shown_ = std::move(out);
  return *shown_;
}

}  // namespace lockout
