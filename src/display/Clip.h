// A clip of the display tree: a scene, a piece of a scene, a window or a part
// of the UI. Clips never move; each frame of a clip has a bounding box in
// stage coordinates, computed from its art, and a tile may turn about a pivot.
// Children are shared so that a handler may take its own clip (or a window
// around it) out of the tree while that clip's press is being dispatched:
// whatever dispatches a press holds what it presses until the press is over.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/Geometry.h"

namespace lockout {

class Clip;
class ArtDocument;
using ClipHandler = std::function<void(Clip&)>;
using ClipPtr = std::shared_ptr<Clip>;

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  explicit Clip(std::string name = {});
  virtual ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // --- tree ---
  Clip* parent() const { return parent_; }
  Clip& addChild(ClipPtr child);
  // The direct child of that name, or nullptr.
  Clip* child(std::string_view name) const;
  const std::vector<ClipPtr>& children() const { return children_; }
  // Detaches this clip from its parent and hands it back (to re-attach or drop).
  ClipPtr removeFromParent();
  // A hold on this clip, so that it outlives its removal from the tree for
  // as long as the caller needs it; empty for a clip that nothing shares.
  ClipPtr hold() { return weak_from_this().lock(); }
  int indexInParent() const;

  // --- frames ---
  int frame() const { return frame_; }
  int frameCount() const { return static_cast<int>(frameBounds_.size()); }
  // Clamps to 1..frameCount.
  void gotoFrame(int frame);
  void setFrameBounds(std::vector<Rect> bounds);
  const Rect& frameBounds(int frame) const { return frameBounds_.at(frame - 1); }
  bool hasOwnArt() const { return hasArt_; }

  // --- state ---
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  double rotation() const { return rotation_; }
  // Stored normalised to (-180, 180], so a quarter turn from 180 reads -90.
  void setRotation(double degrees);
  void setPivot(Point p) { pivot_ = p; }
  std::optional<Point> pivot() const { return pivot_; }
  bool takesPresses() const { return takesPresses_; }
  void setTakesPresses(bool v) { takesPresses_ = v; }
  bool takesPressesAsWhole() const { return asWhole_; }
  void setTakesPressesAsWhole(bool v) { asWhole_ = v; }
  bool cachedAsBitmap() const { return cached_; }
  void setCachedAsBitmap(bool v) { cached_ = v; }
  const std::optional<std::string>& text() const { return text_; }
  void setText(std::string t) { text_ = std::move(t); }

  int num = 0;
  int plusNum = 0;

  // Hit area of the current frame, turned by the rotation; an explicit hit
  // rectangle from the art replaces the geometry, and a tap area (a phone's
  // wider one, in stage coordinates as it stands) replaces both.
  Rect hitArea() const;
  // The hit area drawn, before any tap area: of `frame` (0: the current one).
  Rect drawnArea(int frame = 0) const;
  void setHitRect(std::optional<Rect> r) { hitRect_ = r; }
  const std::optional<Rect>& hitRect() const { return hitRect_; }
  void setTapArea(std::optional<Rect> r) { tapArea_ = r; }

  // --- handlers ---
  int onPress(ClipHandler h);
  int onClick(ClipHandler h);
  void removePressHandler(int id);
  void removePressHandlers() { press_.clear(); }
  void removeClickHandlers() { click_.clear(); }
  bool hasPressHandler() const { return !press_.empty(); }
  bool hasClickHandler() const { return !click_.empty(); }
  // Runs the handlers of a press (or click) on this clip. Handlers are copied
  // first, so a handler may remove or replace them, its own included.
  void dispatchPress();
  void dispatchClick();

  // Where the art of this clip lives, for the front ends that draw it.
  std::shared_ptr<const ArtDocument> art;
  int artElement = -1;

 private:
  struct Handler {
    int id;
    ClipHandler fn;
  };
  static void run(Clip& self, std::vector<Handler> handlers);

  std::string name_;
  Clip* parent_ = nullptr;
  std::vector<ClipPtr> children_;
  std::vector<Rect> frameBounds_{Rect{}};
  bool hasArt_ = false;
  int frame_ = 1;
  bool visible_ = true;
  double rotation_ = 0;
  std::optional<Point> pivot_;
  bool takesPresses_ = true;
  bool asWhole_ = false;
  bool cached_ = false;
  std::optional<std::string> text_;
  std::optional<Rect> hitRect_;
  std::optional<Rect> tapArea_;
  std::vector<Handler> press_;
  std::vector<Handler> click_;
  int nextHandlerId_ = 1;
};

}  // namespace lockout
