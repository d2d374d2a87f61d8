// The pictures of the clips, made once per clip art, frame and scale (or drawn
// ahead of need) and kept until the scale changes. A picture is whatever the renderer keeps (an SDL
// texture on screen, a counter in the tests).
#pragma once

#include <map>
#include <string>
#include <tuple>

namespace lockout::desktop {

// What a picture shows: one named element of an art document in one frame
// (with the clip's text, for a text element), or one run of the document's
// unnamed drawing (`element` -1 - k for the run beneath element k).
struct PictureKey {
  const void* art = nullptr;
  int element = 0;
  int frame = 1;
  std::string text;
  // The scale in thousandths of a pixel per stage unit.
  int scale = 1000;

  static int scaleKey(double scale) { return static_cast<int>(scale * 1000 + 0.5); }
  auto tie() const { return std::tie(art, element, frame, text, scale); }
  bool operator<(const PictureKey& o) const { return tie() < o.tie(); }
  bool operator==(const PictureKey& o) const { return tie() == o.tie(); }
};

template <class Picture>
class TextureCache {
 public:
  // The picture for `key`, made by `make` now if it was not made before.
  template <class Make>
  Picture& get(const PictureKey& key, Make&& make) {
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
      ++made_;
      it = pictures_.emplace(key, make()).first;
    }
    return it->second;
  }
  // The picture for `key` if it is kept, or nullptr.
  Picture* find(const PictureKey& key) {
    auto it = pictures_.find(key);
    return it == pictures_.end() ? nullptr : &it->second;
  }
  // Keeps a picture made elsewhere (drawn ahead), unless one is kept already.
  void keep(const PictureKey& key, Picture picture) {
    pictures_.try_emplace(key, std::move(picture));
  }
  // Drops every picture of another scale (the window was resized).
  void keepScale(int scale) {
    std::erase_if(pictures_, [scale](const auto& e) { return e.first.scale != scale; });
  }
  // Drops every picture for which `drop(key, picture)` holds.
  template <class Drop>
  void dropIf(Drop&& drop) {
    std::erase_if(pictures_, [&](const auto& e) { return drop(e.first, e.second); });
  }
  template <class Visit>
  void each(Visit&& visit) const {
    for (const auto& [key, picture] : pictures_) visit(key, picture);
  }
  void clear() { pictures_.clear(); }
  size_t size() const { return pictures_.size(); }
  // How many pictures have been made since the start.
  long made() const { return made_; }

 private:
  std::map<PictureKey, Picture> pictures_;
  long made_ = 0;
};

}  // namespace lockout::desktop
