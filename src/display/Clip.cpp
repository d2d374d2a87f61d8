/*
 * Keeps the display tree and works out where a clip can be pressed. Parents own their children
 * through shared pointers, and the raw pointer back is kept in step by attaching, detaching and
 * destruction. Frame bounds, hit rectangle, rotation and pivot combine in drawnArea, which hitArea
 * uses unless a tap area is set.
 */
#include "display/Clip.h"

#include <algorithm>
#include <cmath>

namespace lockout {

Clip::Clip(std::string name) : name_(std::move(name)) {}

Clip::~Clip() {
  // A child held elsewhere outlives its parent and must not keep a dangling pointer.
  for (auto& c : children_) c->parent_ = nullptr;
}

Clip& Clip::addChild(ClipPtr child) {
  if (child->parent_) child->removeFromParent();
  child->parent_ = this;
  children_.push_back(std::move(child));
  return *children_.back();
}

Clip* Clip::child(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

ClipPtr Clip::removeFromParent() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const ClipPtr& c) { return c.get() == this; });
  // This copy keeps the clip alive through the erase and the write to parent_.
  ClipPtr self = *it;
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

int Clip::indexInParent() const {
  if (!parent_) return -1;
  const auto& s = parent_->children_;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Clip::gotoFrame(int frame) {
  frame_ = std::clamp(frame, 1, frameCount());
}

void Clip::setFrameBounds(std::vector<Rect> bounds) {
  // At least one frame must exist, or the clamp to 1..frameCount() has no valid range.
  if (bounds.empty()) bounds.push_back(Rect{});
  frameBounds_ = std::move(bounds);
  hasArt_ = true;
  frame_ = std::clamp(frame_, 1, frameCount());
}

void Clip::setRotation(double degrees) {
  // fmod keeps the sign: 270 becomes -90, and -180 becomes 180.
  double r = std::fmod(degrees, 360.0);
  if (r <= -180) r += 360;
  if (r > 180) r -= 360;
  rotation_ = r;
}

Rect Clip::hitArea() const {
  return tapArea_ ? *tapArea_ : drawnArea();
}

Rect Clip::drawnArea(int frame) const {
  Rect box = hitRect_ ? *hitRect_ : frameBounds_[(frame > 0 ? frame : frame_) - 1];
  if (rotation_ == 0 || box.empty()) return box;
  Point p = pivot_ ? *pivot_ : box.centre();
  return Matrix::rotateAbout(rotation_, p).bounds(box);
}

int Clip::onPress(ClipHandler h) {
  // Presses and clicks share one counter, so an id never matches in both lists.
  press_.push_back({nextHandlerId_, std::move(h)});
  return nextHandlerId_++;
}

int Clip::onClick(ClipHandler h) {
  click_.push_back({nextHandlerId_, std::move(h)});
  return nextHandlerId_++;
}

void Clip::removePressHandler(int id) {
  std::erase_if(press_, [id](const Handler& h) { return h.id == id; });
}

void Clip::run(Clip& self, std::vector<Handler> handlers) {
  // Keep the clip alive even if a handler takes it out of its parent.
  ClipPtr keep = self.hold();
  // A handler removed by an earlier one still runs this time.
  for (auto& h : handlers) h.fn(self);
}

void Clip::dispatchPress() {
  run(*this, press_);
}
void Clip::dispatchClick() {
  run(*this, click_);
}

}  // namespace lockout
