// The player's notebook: which clues it takes in, and when. A clue enters as
// the fair search would count it seen (shown, at the frame it names, under
// no cover, a set once each of its pieces was seen), a display that moves on
// adds a page, a piece the player sets himself does not; it is rebuilt with
// a resumed room and emptied by a restart; along every walkthrough the
// record and the trace agree and no puzzle is set right before a page of
// its clues is in the notebook.
#include "frame/Notebook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "TestGame.h"
#include "app/play/Script.h"
#include "frame/ClueSight.h"
#include "frame/Events.h"
#include "frame/LevelRegistry.h"
#include "frame/NotePicture.h"
#include "frame/RoomState.h"
#include "screens/NotebookWindow.h"
#include "screens/Shell.h"

namespace lockout::testing {
namespace {

// A puzzle that only names clues.
struct Named final : Mechanic {
  std::vector<std::string> solutionPresses() const override { return {}; }
  std::vector<std::string> pressPieces() const override { return pieces; }
  std::vector<std::string> pieces;
};

std::vector<std::string> pageNames(const Level& level) {
  std::vector<std::string> names;
  for (const auto& p : level.notebook().pages()) names.push_back(level.notebook().pageName(p));
  return names;
}

std::vector<std::string> notesIn(const Trace& trace) {
  std::vector<std::string> notes;
  for (const auto& line : trace)
    if (line.rfind("note + ", 0) == 0) notes.push_back(line.substr(7));
  return notes;
}

// Fixture scene90_1: it13 lies over it14; it1..it8 have six frames; the
// press areas clickZone1..4 do what each case needs. Scene 90_2 is a view
// that is its own clue.
struct CluedRoom {
  TestGame t;
  std::shared_ptr<Named> puzzle = std::make_shared<Named>();
  CluedRoom() {
    auto p = puzzle;
    t.open({scene([p](Scene& s) {
              s.addMechanic(*p);
              p->pieces = {"it7"};
              s.cover("it13", "it14");
              s.clues(*p, {{0, "it14"}, {0, "it1", 3}, {0, "it2"}, {0, "it7"}});
              s.cluesTogether(*p, {{0, "it5", 2}, {0, "it6", 2}});
              s.clues(*p, {{1, ""}});
              s.onPress("clickZone1", [&s] { s.hide("it13"); });
              s.onPress("clickZone2", [&s] { s.gotoFrame("it1", s.frame("it1") % 6 + 1); });
              s.onPress("clickZone3", [&s] { s.gotoFrame("it2", s.frame("it2") % 2 + 1); });
              s.onPress("it7", [&s] { s.gotoFrame("it7", s.frame("it7") % 6 + 1); });
              // it5 and it6 show frame 2 one at a time, never together.
              s.onPress("clickZone4", [&s] {
                bool first = s.frame("it5") != 2;
                s.gotoFrame("it5", first ? 2 : 1);
                s.gotoFrame("it6", first ? 1 : 2);
              });
              s.onPress("goto1", [&s] { s.lvl->showScene(1); });
            }),
            scene([](Scene&) {})});
  }
};

TEST(Notebook, TakesInEachClueAtTheMomentItIsSeenAndNoEarlier) {
  CluedRoom room;
  Level& level = *room.t.level;
  // On show at the start: the display it2 and the player's own it7; it14
  // lies under its cover, it1 shows frame 1 and not 3.
  EXPECT_EQ(pageNames(level), (std::vector<std::string>{"it2", "it7"}));
  struct Step {
    const char* press;
    std::vector<std::string> notes;
  };
  const Step steps[] = {
      {"clickZone2", {}},           // it1 at frame 2
      {"clickZone2", {"it1"}},      // at frame 3, the frame it names
      {"clickZone2", {}},           // on again: only frame 3 tells
      {"clickZone1", {"it14"}},     // the cover goes
      {"clickZone3", {"it2"}},      // the display moves on: a page of its new look
      {"clickZone3", {}},           // ... and back to a look already in the notebook
      {"it7", {}},                  // the player's own setting of it7 is no new look
      {"clickZone4", {}},           // it5 seen at frame 2, it6 not yet
      {"clickZone4", {"it5 it6"}},  // the set is whole once it6 has been seen too
      {"goto1", {"scene90_2"}},     // a view that is its own clue
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.press);
    room.t.press(step.press);
    EXPECT_EQ(notesIn(room.t.take()), step.notes);
  }
  EXPECT_EQ(pageNames(level),
            (std::vector<std::string>{"it2", "it7", "it1", "it14", "it2", "it5 it6", "scene90_2"}));
  // Each piece of a set is kept as it was seen: it5 at frame 2, though it
  // shows frame 1 by the time it6 is seen.
  const NotePage& set = level.notebook().pages()[5];
  ASSERT_EQ(set.glimpses.size(), 2u);
  auto frameIn = [&](const Glimpse& g, const char* piece) {
    int element = level.returnScene(0).piece(piece).artElement;
    for (const auto& p : g.pieces)
      if (p.element == element) return p.frame;
    return 0;
  };
  EXPECT_EQ(frameIn(*set.glimpses[0], "it5"), 2);
  EXPECT_EQ(frameIn(*set.glimpses[1], "it6"), 2);
  EXPECT_EQ(level.returnScene(0).frame("it5"), 1);
}

// A page is drawn from what it kept: the display as it was when seen, not
// as it is now.
TEST(Notebook, APageShowsTheClueAsItWasSeen) {
  CluedRoom room;
  Level& level = *room.t.level;
  room.t.press("clickZone3");  // the display it2 moves on to frame 2: a second page
  room.t.press("clickZone3");  // and back to frame 1
  const auto& pages = level.notebook().pages();
  ASSERT_EQ(pageNames(level), (std::vector<std::string>{"it2", "it7", "it2"}));
  auto artOf = [&](int scene) { return level.returnScene(scene).art.get(); };
  const Rect into = Rect::of(0, 0, Notebook::kPageWidth, Notebook::kPageHeight);
  // it2's frames are told apart by their fill.
  const std::string first = "x=\"90\" y=\"10\" width=\"60\" height=\"60\" fill=\"#288080\"";
  const std::string second = "x=\"90\" y=\"10\" width=\"60\" height=\"60\" fill=\"#508080\"";
  std::string was = notePageSvg(pages[0], artOf, into), then = notePageSvg(pages[2], artOf, into);
  EXPECT_NE(was.find(first), std::string::npos);
  EXPECT_EQ(was.find(second), std::string::npos);
  EXPECT_NE(then.find(second), std::string::npos);
  EXPECT_EQ(then.find(first), std::string::npos);
  // Cut round the clue: it2 (90..150 by 10..70) shows whole, the view's far
  // corner does not.
  Rect cut = noteCut(pages[0].glimpses[0]->area, Notebook::kPageWidth / Notebook::kPageHeight);
  EXPECT_TRUE(cut.contains(Rect::of(90, 10, 60, 60)));
  EXPECT_LT(cut.x1, 480);
  EXPECT_NEAR(cut.width() / cut.height(), Notebook::kPageWidth / Notebook::kPageHeight, 1e-9);
}

// Plays a level's walkthrough through the shell, line by line.
struct ShellRun {
  Game game;
  Shell shell;
  std::ostringstream out;
  ScriptRunner runner;
  ShellRun() : game(options()), shell(game), runner(game, out) {
    shell.start();
    runner.openLevel = [this](int n) { shell.playLevel(n); };
  }
  static GameOptions options() {
    GameOptions o;
    o.assets = LOCKOUT_ASSET_DIR;
    return o;
  }
};

std::vector<std::string> walkthrough(int level) {
  std::ifstream file(std::string(LOCKOUT_TESTS) + "/levels/level" + std::to_string(level) +
                     ".play");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

// What a page shows, beyond its name: the looks of its pieces.
std::vector<std::uint64_t> looks(const Level& level) {
  std::vector<std::uint64_t> out;
  for (const auto& p : level.notebook().pages())
    for (const auto& g : p.glimpses) out.push_back(g->look);
  return out;
}

// The sets seen whole by the fair search's reckoning: each clue piece seen
// once in sight after some input, a set once all of its pieces are.
struct FairReckoning {
  std::vector<Clue> seen;
  void look(Level& level) {
    for (const auto& set : level.notebook().clueSets())
      for (const Clue& c : set)
        if (clueInSight(level, c) && std::find(seen.begin(), seen.end(), c) == seen.end())
          seen.push_back(c);
  }
  // In the order of the level's clue sets.
  std::vector<std::vector<Clue>> whole(const Level& level) const {
    std::vector<std::vector<Clue>> out;
    for (const auto& set : level.notebook().clueSets())
      if (std::all_of(set.begin(), set.end(), [&](const Clue& c) {
            return std::find(seen.begin(), seen.end(), c) != seen.end();
          }))
        out.push_back(set);
    return out;
  }
};

TEST(Notebook, AlongEveryWalkthroughItHoldsExactlyTheClueSetsSeenSoFar) {
  for (int n = 1; n <= Shell::kLastLevel; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    auto lines = walkthrough(n);
    ASSERT_FALSE(lines.empty());
    TestGame t(LOCKOUT_ASSET_DIR);
    std::ostringstream out;
    ScriptRunner runner(t.game, out);
    FairReckoning fair;
    for (const auto& line : lines) {
      SCOPED_TRACE(line);
      Level* before = t.game.level();
      runner.run(line);
      Level* level = t.game.level();
      ASSERT_TRUE(level);
      if (level != before) {
        fair = {};
        fair.look(*level);
        level->afterInput = [&fair, level] { fair.look(*level); };
      }
      // The record and the trace agree, page for page.
      EXPECT_EQ(pageNames(*level), notesIn(t.trace));
      std::vector<std::vector<Clue>> paged;
      for (const auto& set : level->notebook().clueSets())
        for (const auto& p : level->notebook().pages())
          if (level->notebook().clueSets()[p.set] == set) {
            paged.push_back(set);
            break;
          }
      EXPECT_EQ(paged, fair.whole(*level));
    }
    EXPECT_TRUE(t.game.level()->won());
    // A page read large shows its clue at least as large as its view did:
    // on the phone its digits are as tall as there, or taller.
    const Rect large = NotebookWindow::largeArea();
    for (const auto& page : t.game.level()->notebook().pages()) {
      std::map<int, Rect> views;  // what each view of the page shows
      for (const auto& g : page.glimpses) views[g->scene].add(g->area);
      const double w = large.width() / static_cast<double>(views.size());
      for (const auto& [scene, area] : views) {
        Rect cut = noteCut(area, w / large.height());
        EXPECT_GE(std::min(w / cut.width(), large.height() / cut.height()), 1.0)
            << t.game.level()->notebook().pageName(page);
      }
    }
  }
}

TEST(Notebook, AResumedRoomBringsItsNotebookBackAndARestartEmptiesIt) {
  for (int n : {8, 9, 14}) {
    SCOPED_TRACE("level " + std::to_string(n));
    auto lines = walkthrough(n);
    ShellRun run;
    // Most of the way, with a look into a view and back now and then.
    for (size_t i = 0; i < lines.size() * 3 / 4; ++i) run.runner.run(lines[i]);
    Level& before = *run.game.level();
    auto names = pageNames(before);
    auto seen = looks(before);
    ASSERT_FALSE(names.empty());
    run.shell.leaveLevel();
    run.shell.playLevel(n);
    ASSERT_TRUE(run.shell.lastResume() && run.shell.lastResume()->sameState);
    EXPECT_EQ(pageNames(*run.game.level()), names);
    EXPECT_EQ(looks(*run.game.level()), seen);
    run.shell.restartRoom(n);
    Level& fresh = *run.game.level();
    EXPECT_LT(fresh.notebook().pages().size(), names.size());
    for (const auto& p : fresh.notebook().pages())
      for (const auto& g : p.glimpses) EXPECT_EQ(g->scene, 0) << "only the hub is seen yet";
  }
}

// A look into a view that shows a clue, and back: the room is where it was,
// but the press that showed the clue is kept, so the resume rebuilds the page.
TEST(Notebook, ALookAtAClueAndBackIsNotTakenBack) {
  ShellRun run;
  for (const char* line : {"level 9", "press goto2", "back"}) run.runner.run(line);
  ASSERT_EQ(pageNames(*run.game.level()).back(), "scene9_10");
  auto names = pageNames(*run.game.level());
  run.shell.leaveLevel();
  run.shell.playLevel(9);
  EXPECT_EQ(pageNames(*run.game.level()), names);
}

// The notebook's window, opened from the room's overlay: its newest pages
// first, turned back, one read large; back closes the large page, then the
// window. Neither the room nor its attempt notices.
TEST(Notebook, TheWindowTurnsItsPagesAndReadsOneLargeWithoutTouchingTheRoom) {
  ShellRun run;
  auto lines = walkthrough(15);
  run.runner.run(lines.at(0));
  auto pages = [&] { return run.game.level()->notebook().pages().size(); };
  for (size_t i = 1; i < lines.size() && pages() <= NotebookWindow::kPagesShown; ++i)
    run.runner.run(lines[i]);
  ASSERT_GT(pages(), static_cast<size_t>(NotebookWindow::kPagesShown));
  Level& level = *run.game.level();
  const RoomKey key = playerKey(level);
  const size_t inputs = run.shell.progress().rooms.at(15).inputs.size();
  auto tapOn = [&](const Clip& c) {
    run.game.clock().advance(Game::kFreshWindowMs);
    run.runner.pressAt(c.hitArea().centre());
  };
  EXPECT_EQ(*level.ui.child("notebookCount")->text(), std::to_string(pages()));
  tapOn(*level.ui.child("notebook"));
  ASSERT_EQ(run.game.currentWindow, "notebook");
  auto& window = dynamic_cast<NotebookWindow&>(*run.game.topWindow());
  auto views = [&] {
    const std::string& svg = window.picturesSvg();
    size_t n = 0;
    for (size_t at = svg.find("<svg "); at != std::string::npos; at = svg.find("<svg ", at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(window.firstShown(), static_cast<size_t>(NotebookWindow::kPagesShown));
  EXPECT_EQ(views(), pages() - NotebookWindow::kPagesShown);
  EXPECT_FALSE(window.part("next").visible());
  tapOn(window.part("prev"));
  EXPECT_EQ(window.firstShown(), 0u);
  EXPECT_EQ(views(), static_cast<size_t>(NotebookWindow::kPagesShown));
  tapOn(window.part("page2"));
  EXPECT_EQ(window.largePage(), std::optional<size_t>(1));
  EXPECT_EQ(*window.part("pageNo").text(), "2 / " + std::to_string(pages()));
  EXPECT_FALSE(window.part("page1").visible());
  EXPECT_TRUE(run.shell.back());
  EXPECT_FALSE(window.largePage());
  EXPECT_EQ(run.game.currentWindow, "notebook");
  EXPECT_TRUE(run.shell.back());
  EXPECT_EQ(run.game.currentWindow, "level");
  EXPECT_EQ(playerKey(level), key);
  EXPECT_EQ(run.shell.progress().rooms.at(15).inputs.size(), inputs);
}

}  // namespace
}  // namespace lockout::testing
