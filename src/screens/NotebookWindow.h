// The notebook's window: the pages of the clues seen in this attempt of the
// room, four at a time, turned by its arrows; a page tapped shows large over
// the whole stage, and a tap there (or back) closes it. It copies the pages
// when it opens and cuts their pictures then, so it needs nothing of the
// room afterwards.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/Geometry.h"
#include "frame/Notebook.h"
#include "frame/PictureWindow.h"
#include "screens/Screen.h"

namespace lockout {

class ArtDocument;
class Level;

class NotebookWindow : public Screen, public PictureWindow {
 public:
  static constexpr int kPagesShown = 4;
  NotebookWindow(Game& game, Level& level);

  const std::string& picturesSvg() override;
  // The player's way back: a page shown large closes; false when none is.
  bool back();
  std::optional<std::size_t> largePage() const { return large_; }
  std::size_t firstShown() const { return first_; }
  std::size_t pageCount() const { return pages_.size(); }
  // Where page slot `k` (from 0) lies on the stage.
  Rect slot(int k);
  // Where a page shown large lies.
  static Rect largeArea() { return Rect::of(0, 0, 960, 640); }

 private:
  void turn(int by);
  void showLarge(std::size_t page);
  void refresh();
  const std::string& pageSvg(std::size_t page, bool large);

  std::vector<NotePage> pages_;
  std::map<int, std::shared_ptr<const ArtDocument>> art_;  // by scene index
  std::size_t first_ = 0;
  std::optional<std::size_t> large_;
  std::map<std::pair<std::size_t, bool>, std::string> drawn_;
  std::optional<std::string> shown_;
};

}  // namespace lockout
