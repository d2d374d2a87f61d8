// Drawing ahead, on SDL's software renderer (no display needed): the worker
// draws the views near the one on show, the compositor keeps them, a first
// visit finds them made, a new window size or a closed level drops them, and
// the budget holds with what is on show kept whole.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/desktop/Compositor.h"
#include "app/desktop/DrawAhead.h"
#include "app/desktop/Layers.h"
#include "app/desktop/Letterbox.h"
#include "frame/Game.h"
#include "frame/Level.h"
#include "frame/Scene.h"

namespace lockout::desktop {
namespace {

// A flag the worker raises, as the window's loop is woken by an event.
struct Wake {
  std::mutex m;
  std::condition_variable cv;
  bool up = false;
  void raise() {
    {
      std::lock_guard lock(m);
      up = true;
    }
    cv.notify_all();
  }
  // False when nothing came for a long while (a worker that never answers).
  bool wait() {
    std::unique_lock lock(m);
    bool got = cv.wait_for(lock, std::chrono::seconds(60), [&] { return up; });
    up = false;
    return got;
  }
};

struct Fixture {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  Game game{options()};
  Level* level = nullptr;
  Wake wake;
  std::unique_ptr<Compositor> compositor;

  explicit Fixture(int w = 480, int h = 320) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    EXPECT_NE(renderer, nullptr) << SDL_GetError();
    compositor = std::make_unique<Compositor>(renderer);
    compositor->onDrawnAhead([this] { wake.raise(); });
    level = &game.openLevel(1);
    box = Letterbox::fit(w, h);
  }
  ~Fixture() {
    compositor.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  static GameOptions options() {
    GameOptions o;
    o.assets = LOCKOUT_ASSET_DIR;
    return o;
  }
  // The ripple of a tap is left out: it is drawn where the tap falls.
  void draw() {
    std::vector<Layer> layers = stageLayers(game);
    std::erase_if(layers, [](const Layer& l) { return l.kind == Layer::Kind::Svg; });
    compositor->draw(layers, box);
  }
  void askAhead() { compositor->drawAhead(layersAhead(*level), box); }
  // Keeps what the worker draws until it has nothing left to draw.
  void settle() {
    while (compositor->drawingAhead()) {
      ASSERT_TRUE(wake.wait()) << "the worker stopped answering";
      compositor->keepDrawnAhead();
    }
  }
  Letterbox box;
};

TEST(DrawAhead, AFirstVisitFindsEveryPictureMade) {
  Fixture f;
  f.draw();
  f.askAhead();
  f.settle();
  const size_t ahead = f.compositor->picturesAhead();
  EXPECT_GT(ahead, 20u) << "the level's other views are drawn while the game waits";
  f.askAhead();
  EXPECT_FALSE(f.compositor->drawingAhead()) << "the same views asked again: nothing to draw";

  const long made = f.compositor->picturesMade();
  for (int k = 1; k < f.level->sceneCount(); ++k) {
    f.level->showScene(k);
    f.draw();
    EXPECT_EQ(f.compositor->picturesMade(), made)
        << "scene " << k << ": nothing is rasterized on the first visit";
  }
  EXPECT_EQ(static_cast<size_t>(f.compositor->aheadShown()) + f.compositor->picturesAhead(), ahead);

  // The hub's ways in, pressed as the player does: some open a bubble.
  f.level->showScene(0);
  for (const char* way : {"goto1", "goto2", "goto3", "goto4"}) {
    f.game.press(f.level->current().piece(way).hitArea().centre());
    f.draw();
    EXPECT_EQ(f.compositor->picturesMade(), made) << way << " and what it brings up";
    f.level->finishBubble();
    f.draw();
    EXPECT_EQ(f.compositor->picturesMade(), made) << way << ": every line of its bubble";
    f.level->pressBack();
  }
}

TEST(DrawAhead, ANewWindowSizeDropsTheDrawingsAhead) {
  Fixture f;
  f.draw();
  f.askAhead();
  // Resized while the worker is at it: what it draws at the old scale is thrown away.
  f.box = Letterbox::fit(600, 400);
  f.draw();
  EXPECT_EQ(f.compositor->picturesAhead(), 0u);
  f.settle();
  EXPECT_EQ(f.compositor->picturesAhead(), 0u) << "nothing of the old scale is kept";

  f.askAhead();
  f.settle();
  EXPECT_GT(f.compositor->picturesAhead(), 0u) << "drawn again at the new scale";
  const long made = f.compositor->picturesMade();
  f.level->showScene(6);
  f.draw();
  EXPECT_EQ(f.compositor->picturesMade(), made) << "and the first visit takes them";
}

TEST(DrawAhead, AClosedLevelDropsItsDrawingsAheadAndKeepsWhatIsOnShow) {
  Fixture f;
  f.draw();
  const size_t onShow = f.compositor->bytesKept();
  f.askAhead();
  f.settle();
  ASSERT_GT(f.compositor->bytesKept(), onShow);
  f.compositor->dropAhead();
  EXPECT_EQ(f.compositor->picturesAhead(), 0u);
  EXPECT_EQ(f.compositor->bytesKept(), onShow);
  const long made = f.compositor->picturesMade();
  f.draw();
  EXPECT_EQ(f.compositor->picturesMade(), made) << "what is on show stays";
}

TEST(DrawAhead, TheBudgetHoldsAndWhatIsOnShowStays) {
  for (size_t extra : {size_t{0}, size_t{1} << 20}) {
    Fixture f;
    f.draw();
    const size_t onShow = f.compositor->bytesKept();
    f.compositor->setBudget(onShow + extra);
    f.askAhead();
    f.settle();
    EXPECT_LE(f.compositor->bytesKept(), onShow + extra) << "budget " << extra << " over the view";
    if (extra == 0) {
      EXPECT_EQ(f.compositor->picturesAhead(), 0u);
    } else {
      EXPECT_GT(f.compositor->picturesAhead(), 0u) << "what fits is drawn";
    }
    const long made = f.compositor->picturesMade();
    f.draw();
    EXPECT_EQ(f.compositor->picturesMade(), made) << "nothing on show was dropped for it";
  }
}

// The worker alone: its pictures are the main thread's, and a drop throws
// away what it was asked and what it has drawn.
TEST(DrawAhead, TheWorkerDrawsWhatTheMainThreadWouldAndDropsOnRequest) {
  auto drawing = [](int x) {
    auto d = std::make_shared<Drawing>();
    d->key.element = x;
    d->content = "<circle cx=\"" + std::to_string(x) + "\" cy=\"80\" r=\"30\" fill=\"#c33\"/>";
    d->region = Rect::of(0, 0, 960, 640);
    d->scale = 0.5;
    return std::shared_ptr<const Drawing>(d);
  };
  Wake wake;
  DrawAhead worker([&] { wake.raise(); });
  worker.ask({drawing(100), drawing(300)});
  std::vector<Drawn> got;
  while (got.size() < 2) {
    ASSERT_TRUE(wake.wait());
    for (Drawn& d : worker.take()) got.push_back(std::move(d));
  }
  for (const Drawn& d : got) {
    Bitmap here = rasterize("", drawing(d.key.element)->content, Rect::of(0, 0, 960, 640), 0.5);
    EXPECT_FALSE(d.failed);
    EXPECT_EQ(d.bitmap.left, here.left);
    EXPECT_EQ(d.bitmap.pixels, here.pixels) << "element " << d.key.element;
  }

  std::vector<std::shared_ptr<const Drawing>> many;
  for (int x = 0; x < 40; ++x) many.push_back(drawing(20 * x));
  worker.ask(many);
  worker.drop();
  while (worker.busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(worker.take().empty()) << "nothing asked before the drop is handed over";

  auto bad = std::make_shared<Drawing>(*drawing(5));
  bad->content = "<g><circle r=\"3\"/></rect>";
  worker.ask({bad});
  std::vector<Drawn> failed;
  // The wake may be left over from a drawing done just before the drop.
  while (failed.empty()) {
    ASSERT_TRUE(wake.wait());
    failed = worker.take();
  }
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_TRUE(failed[0].failed) << "art librsvg cannot read is reported, not drawn";
  // Destroyed with work still asked: it stops without drawing it all.
  worker.ask(many);
}

}  // namespace
}  // namespace lockout::desktop
