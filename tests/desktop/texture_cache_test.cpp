// A picture is made once per clip art, frame (and text) and scale, and the
// pictures of an old scale go when the window changes size.
#include <gtest/gtest.h>

#include <memory>

#include "app/desktop/TextureCache.h"

namespace lockout::desktop {
namespace {

// Counts the pictures alive, as textures would hold video memory.
struct Counted {
  explicit Counted(int& alive) : alive(std::shared_ptr<int>(&++alive, [](int* a) { --*a; })) {}
  std::shared_ptr<int> alive;
};

TEST(TextureCache, APictureIsMadeOnceForEachArtFrameTextAndScale) {
  int alive = 0;
  TextureCache<Counted> cache;
  int art1 = 0, art2 = 0;
  auto get = [&](PictureKey k) { cache.get(k, [&] { return Counted(alive); }); };
  PictureKey base{.art = &art1, .element = 3, .frame = 1, .scale = 2000};
  get(base);
  get(base);
  EXPECT_EQ(cache.made(), 1);
  struct Case {
    const char* what;
    PictureKey key;
  };
  PictureKey f = base, t = base, e = base, a = base, s = base, run = base;
  f.frame = 2;
  t.text = "4";
  e.element = 4;
  a.art = &art2;
  s.scale = 1500;
  run.element = -1 - 3;
  long made = cache.made();
  for (const Case& c : {Case{"frame", f}, Case{"text", t}, Case{"element", e}, Case{"art", a},
                        Case{"scale", s}, Case{"unnamed run", run}}) {
    get(c.key);
    EXPECT_EQ(cache.made(), ++made) << "another " << c.what << " is another picture";
    get(c.key);
    EXPECT_EQ(cache.made(), made) << c.what << " kept";
  }
  EXPECT_EQ(alive, 7);

  cache.keepScale(2000);
  EXPECT_EQ(cache.size(), 6u);
  EXPECT_EQ(alive, 6) << "the picture of the old scale is freed";
  get(s);
  EXPECT_EQ(cache.made(), made + 1) << "and made again when that scale comes back";

  cache.dropIf([&](const PictureKey& k, const Counted&) {
    return k.art == &art1 && k.frame == 1 && k.scale == 2000;
  });
  EXPECT_EQ(cache.size(), 3u) << "the frame 2 picture, the other art's and the other scale's stay";
  EXPECT_EQ(alive, 3);
}

}  // namespace
}  // namespace lockout::desktop
