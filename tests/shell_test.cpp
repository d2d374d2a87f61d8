// The shell around the rooms: progress and resumed attempts across a
// restart, tips spent on hints, the language switch, a store that cannot
// be written, and the rating reward that outlives the game.
#include "screens/Shell.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TestGame.h"
#include "app/play/Script.h"
#include "screens/HintPicker.h"
#include "screens/RateBox.h"
#include "screens/Screen.h"

namespace lockout::testing {
namespace {

// A store that outlives one game, as a file does, and can be made to fail.
struct Disk {
  std::optional<std::string> text;
  bool failing = false;
};

class DiskBackend : public StoreBackend {
 public:
  explicit DiskBackend(Disk& d) : disk_(d) {}
  std::optional<std::string> read() override { return disk_.text; }
  bool write(const std::string& t) override {
    if (disk_.failing) return false;
    disk_.text = t;
    return true;
  }
  void setAside(const std::string&) override { disk_.text.reset(); }

 private:
  Disk& disk_;
};

// One run of the game: a Game on the real assets with its Shell started.
struct GameRun {
  explicit GameRun(Disk& disk, std::int64_t wallMs = 1'000'000)
      : game(options(disk, wallMs)), shell(game) {
    shell.start();
  }
  static GameOptions options(Disk& disk, std::int64_t wallMs) {
    GameOptions o;
    o.assets = LOCKOUT_ASSET_DIR;
    o.store = std::make_unique<DiskBackend>(disk);
    o.wallClock = [wallMs] { return wallMs; };
    return o;
  }
  // Plays lines of a lockout-play script against the running level.
  void play(const std::string& lines) {
    std::ostringstream trace;
    ScriptRunner runner(game, trace);
    std::istringstream in(lines);
    runner.runAll(in, "test");
  }
  Screen& top() { return dynamic_cast<Screen&>(*game.topWindow()); }
  std::string textOf(const std::string& child) { return *top().part(child).text(); }
  Game game;
  Shell shell;
};

const char* kKeyTaken =
    "wait 1\nnext\npress goto3\nnext\npress clickZone1\nnext\npress it1\nnext\npress it2\n";

TEST(Shell, StartsOnTheMenuWithOnlyTheFirstRoomOpen) {
  Disk disk;
  GameRun run(disk);
  EXPECT_EQ(run.game.currentWindow, "menu");
  run.shell.openLevels();
  EXPECT_EQ(run.top().part("lv1").frame(), 2);
  EXPECT_EQ(run.top().part("lv2").frame(), 1);
}

TEST(Shell, QuittingMidLevelLosesNothing) {
  Disk disk;
  {
    GameRun run(disk);
    run.shell.playLevel(1);
    run.play(kKeyTaken);
    EXPECT_EQ(run.game.level()->inventory(), (std::vector<int>{1}));
  }  // the game closes without a word
  GameRun again(disk);
  again.shell.playLevel(1);
  Level& level = *again.game.level();
  EXPECT_EQ(level.inventory(), (std::vector<int>{1}));
  EXPECT_EQ(level.answers(), (std::set<int>{0}));
  EXPECT_EQ(level.currentIndex(), 5);
  EXPECT_FALSE(level.ui.bubbleOnShow());
  EXPECT_EQ(again.game.currentWindow, "level");
}

// The menu button closes the room from inside its own press: the level must
// outlive that press (the sanitizers see to it), and the attempt stays.
TEST(Shell, TheMenuButtonLeavesTheRoomAndItsAttemptStays) {
  Disk disk;
  GameRun run(disk);
  run.shell.openLevels();
  run.shell.playLevel(1);
  run.play(kKeyTaken);
  Point menu = run.game.level()->ui.child("menu")->hitArea().centre();
  run.game.press(menu);
  run.game.release(menu);
  EXPECT_EQ(run.game.level(), nullptr);
  EXPECT_EQ(run.game.currentWindow, "levels");
  run.shell.playLevel(1);
  EXPECT_EQ(run.game.level()->inventory(), (std::vector<int>{1}));
  EXPECT_EQ(run.game.level()->currentIndex(), 5);
}

TEST(Shell, AResumedRoomShowsNoOutlinesOfTheFinder) {
  Disk disk;
  {
    GameRun run(disk);
    run.shell.playLevel(1);
    run.play(kKeyTaken);
    run.game.press(run.game.level()->ui.child("outline")->hitArea().centre());
    ASSERT_TRUE(run.game.level()->hotspotsShown());
    run.game.clock().advance(2500);
  }
  GameRun again(disk);
  again.shell.playLevel(1);
  EXPECT_EQ(again.game.level()->currentIndex(), 5) << "the room itself came back";
  EXPECT_FALSE(again.game.level()->hotspotsShown());
}

TEST(Shell, AResumeLeavesTheGamesClockAndAPendingRewardAlone) {
  Disk disk;
  {
    GameRun run(disk);
    run.game.openWindow(std::make_shared<RateBox>(run.game));
    run.game.click(run.game.topWindow()->child("btn1")->hitArea().centre());
    run.shell.playLevel(1);
    run.play("wait 1\nnext\nwait 5000\npress goto3\nwait 5000\nnext\nwait 5000\npress clickZone1\n"
             "wait 5000\nnext\nwait 5000\npress it1\nwait 5000\nnext\nwait 5000\npress it2\n");
  }  // closed at once: the reward is due a minute from now
  GameRun again(disk);
  const Clock::Micros before = again.game.clock().now();
  again.shell.playLevel(1);
  EXPECT_EQ(again.game.level()->currentIndex(), 5) << "the room came back, its own timers run";
  EXPECT_EQ(again.game.clock().now(), before) << "the replay did not move the game's clock";
  EXPECT_EQ(again.game.tipsNum, Game::kStartingTips) << "the reward is not paid early";
  again.game.clock().advance(RateBox::kRewardDelayMs - 1);
  EXPECT_EQ(again.game.tipsNum, Game::kStartingTips) << "nor late";
  again.game.clock().advance(1);
  EXPECT_EQ(again.game.tipsNum, Game::kStartingTips + 1);
}

TEST(Shell, AnAttemptThatNoLongerReplaysStartsAfresh) {
  Disk disk;
  {
    GameRun run(disk);
    run.shell.playLevel(1);
    run.play(kKeyTaken);
  }
  auto data = nlohmann::json::parse(*disk.text);
  data["progress"]["attempt"]["check"] = "a room that has since changed";
  disk.text = data.dump();
  GameRun again(disk);
  again.shell.playLevel(1);
  EXPECT_EQ(again.game.currentWindow, "notice");
  EXPECT_TRUE(again.game.level()->inventory().empty());
}

TEST(Shell, WinningMarksTheRoomGivesATipAndUnlocksTheNext) {
  Disk disk;
  {
    GameRun run(disk);
    run.shell.playLevel(1);
    std::ifstream walkthrough(std::string(LOCKOUT_TESTS) + "/levels/level1.play");
    std::string line, rest;
    std::getline(walkthrough, line);  // the comment
    std::getline(walkthrough, line);  // "level 1": the shell opened it
    for (std::string l; std::getline(walkthrough, l);) rest += l + "\n";
    run.play(rest);
    run.game.clock().advance(Shell::kWinBeatMs);
    EXPECT_EQ(run.game.currentWindow, "win");
    EXPECT_EQ(run.game.tipsNum, Game::kStartingTips + 1);
    EXPECT_EQ(run.textOf("levelName"), "The tutorial office");
  }
  GameRun again(disk);
  EXPECT_TRUE(again.shell.progress().won(1));
  EXPECT_TRUE(again.shell.progress().unlocked(2));
  EXPECT_EQ(again.game.tipsNum, Game::kStartingTips + 1);
  EXPECT_EQ(again.shell.progress().attempt.level, 0) << "a won attempt is not resumed";
}

TEST(Shell, TipsBuyTheNudgeThenTheAnswerOfTheFirstStepNotReached) {
  Disk disk;
  GameRun run(disk);
  run.shell.playLevel(1);
  run.shell.openHints();
  EXPECT_EQ(run.textOf("nudge"), "Stuck? A tip shows where to look.");
  run.shell.buyHint();
  EXPECT_EQ(run.game.tipsNum, 2);
  EXPECT_NE(run.textOf("nudge").find("calendar"), std::string::npos);
  EXPECT_EQ(run.textOf("answer"), "");
  run.shell.buyHint();
  EXPECT_EQ(run.game.tipsNum, 1);
  EXPECT_NE(run.textOf("answer").find("key behind it"), std::string::npos);
  run.shell.buyHint();
  EXPECT_EQ(run.game.tipsNum, 1) << "a bought answer is free to see again";
  run.game.removeWindow();
  run.play(kKeyTaken);
  run.shell.openHints();
  EXPECT_EQ(run.textOf("nudge"), "Stuck? A tip shows where to look.")
      << "step 0 is reached: on to step 1";
  run.shell.buyHint();
  EXPECT_NE(run.textOf("nudge").find("Roman numerals"), std::string::npos);
}

TEST(Shell, NoTipsNoHint) {
  Disk disk;
  GameRun run(disk);
  run.game.tipsNum = 0;
  run.shell.playLevel(1);
  run.shell.openHints();
  run.shell.buyHint();
  EXPECT_EQ(run.textOf("buyLabel"), "No tips left");
  EXPECT_EQ(run.textOf("nudge"), "Stuck? A tip shows where to look.");
}

TEST(Shell, LanguageSwitchChangesEveryScreenAtOnce) {
  Disk disk;
  GameRun run(disk);
  Screen& menu = run.top();
  EXPECT_EQ(*menu.part("playLabel").text(), "Play");
  run.shell.openSettings();
  run.game.press(run.top().part("chinese").hitArea().centre());
  EXPECT_EQ(*menu.part("playLabel").text(), "开始");
  EXPECT_EQ(run.textOf("title"), "设置");
  EXPECT_EQ(run.top().part("chinese").frame(), 2);
}

TEST(Shell, LanguageChoiceIsKept) {
  Disk disk;
  {
    GameRun run(disk);
    run.shell.setLanguage(2);
  }
  GameRun again(disk);
  EXPECT_EQ(again.game.language, 2);
}

// The player's way back (Escape): a room to the level choice with its
// attempt kept, a shell window one step back, and out of the game on the menu.
TEST(Shell, BackLeavesARoomClosesAWindowAndEndsOnTheMenu) {
  Disk disk;
  GameRun run(disk);
  EXPECT_FALSE(run.shell.back()) << "on the menu, back leaves the game";
  run.shell.playLevel(1);  // straight from the menu
  run.play(kKeyTaken);
  run.shell.openHints();
  ASSERT_TRUE(run.shell.back());
  EXPECT_EQ(run.game.currentWindow, "level") << "the hints close, the room stays";
  ASSERT_TRUE(run.shell.back());
  EXPECT_EQ(run.game.currentWindow, "levels") << "a room goes back to the level choice";
  EXPECT_EQ(run.game.level(), nullptr);
  EXPECT_FALSE(run.shell.progress().attempt.inputs.empty()) << "the attempt is kept";
  ASSERT_TRUE(run.shell.back());
  EXPECT_EQ(run.game.currentWindow, "menu");
  EXPECT_FALSE(run.shell.back());
}

TEST(Shell, BackFromTheWinScreenAndTheRatingPrompt) {
  Disk disk;
  disk.text = R"({"progress": {"won": [2, 3]}})";
  GameRun run(disk);
  run.shell.playLevel(1);
  run.game.level()->win();
  run.game.level()->afterInput();
  run.game.clock().advance(Shell::kWinBeatMs);
  ASSERT_EQ(run.game.currentWindow, "ratebox");
  ASSERT_TRUE(run.shell.back());
  EXPECT_EQ(run.game.currentWindow, "win") << "the prompt closes unanswered";
  EXPECT_FALSE(run.game.rated);
  ASSERT_TRUE(run.shell.back());
  EXPECT_EQ(run.game.currentWindow, "levels");
}

TEST(Shell, PlayOpensTheFirstRoomNotYetWonWithTheChoiceUnderIt) {
  struct Case {
    const char* store;
    int room;  // 0: the level choice alone
  } cases[] = {
      {"{}", 1},
      {R"({"progress": {"won": [1]}})", 2},
      {R"({"progress": {"won": [1, 2, 3]}})", 4},
      {R"({"progress": {"won": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]}})", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.store);
    Disk disk;
    disk.text = c.store;
    GameRun run(disk);
    run.game.press(run.top().part("play").hitArea().centre());
    if (c.room == 0) {
      EXPECT_EQ(run.game.currentWindow, "levels");
      continue;
    }
    ASSERT_NE(run.game.level(), nullptr);
    EXPECT_EQ(run.game.level()->number(), c.room);
    ASSERT_TRUE(run.shell.back());
    EXPECT_EQ(run.game.currentWindow, "levels");
  }
}

TEST(Shell, ATipThatArrivesShowsAtOnceInTheOpenHints) {
  Disk disk;
  GameRun run(disk);
  run.game.openWindow(std::make_shared<RateBox>(run.game));
  run.game.click(run.game.topWindow()->child("btn1")->hitArea().centre());
  run.shell.playLevel(1);
  run.shell.openHints();
  std::string before = run.textOf("tips");
  run.game.clock().advance(RateBox::kRewardDelayMs);
  EXPECT_EQ(run.game.tipsNum, Game::kStartingTips + 1);
  EXPECT_NE(run.textOf("tips"), before);
  EXPECT_NE(run.textOf("tips").find(std::to_string(Game::kStartingTips + 1)), std::string::npos);
  EXPECT_EQ(*run.game.level()->ui.child("tips")->text(), std::to_string(Game::kStartingTips + 1))
      << "and in the bar";
}

TEST(Shell, TheSoundSettingShowsOnTheMenuAndTheBar) {
  Disk disk;
  GameRun run(disk);
  Clip& menuIcon = run.top().part("sound");
  EXPECT_EQ(menuIcon.frame(), 1);
  run.game.press(menuIcon.hitArea().centre());
  EXPECT_FALSE(run.game.soundOn) << "the menu's icon turns it";
  EXPECT_EQ(menuIcon.frame(), 2);

  run.shell.playLevel(2);
  Clip& badge = *run.game.level()->ui.child("sound");
  Clip& toast = *run.game.level()->ui.child("soundToast");
  EXPECT_EQ(badge.frame(), 2) << "the bar opens showing the setting";
  EXPECT_FALSE(toast.visible());
  run.shell.setSound(true);  // as M does
  EXPECT_EQ(badge.frame(), 1);
  EXPECT_TRUE(toast.visible()) << "a change is shown where the player looks";
  EXPECT_EQ(toast.frame(), 1);
  run.game.clock().advance(1000);
  EXPECT_FALSE(toast.visible()) << "for a moment";
  EXPECT_FALSE(badge.takesPresses() || toast.takesPresses());
}

TEST(Shell, AStoreThatCannotBeWrittenIsToldOnce) {
  Disk disk;
  disk.failing = true;
  GameRun run(disk);
  run.shell.playLevel(1);
  EXPECT_EQ(run.game.currentWindow, "notice");
  run.game.removeWindow();
  run.play(kKeyTaken);
  EXPECT_EQ(run.game.currentWindow, "level") << "the game goes on, and says so only once";
}

TEST(Shell, AStoreWithValuesOfTheWrongKindStartsFromTheDefaults) {
  for (const char* text : {
           R"({"tipsNum": "many", "rated": 1, "language": [2], "sound": "off",
               "progress": {"attempt": {"level": "x", "check": 5, "hints": [1]}, "won": {"a": 1}}})",
           R"({"progress": {"attempt": {"level": 1, "inputs": [["s", 1, 1e300], ["c", 1, 2.5, 1],
               ["p", 1, "x", 2], ["p"], 7]}}})",
           R"({"tipsNum": 2147483647, "rewardsDue": [1, 2]})",
           R"({"tipsNum": -4, "progress": "all"})",
       }) {
    SCOPED_TRACE(text);
    Disk disk;
    disk.text = text;
    GameRun run(disk);
    EXPECT_EQ(run.game.currentWindow, "menu");
    EXPECT_FALSE(run.game.rated);
    EXPECT_LE(run.game.tipsNum, Game::kStartingTips + 2) << "at most the rewards that were due";
    EXPECT_GE(run.game.tipsNum, Game::kStartingTips);
    run.shell.playLevel(1);
    EXPECT_EQ(run.game.currentWindow, "level") << "the room opens with nothing held";
    EXPECT_TRUE(run.game.level()->inventory().empty());
  }
}

TEST(Shell, ThirdFirstEscapeAsksForARatingUntilRated) {
  Disk disk;
  disk.text = R"({"progress": {"won": [2, 3]}})";
  GameRun run(disk);
  run.shell.playLevel(1);
  run.game.level()->win();
  run.game.level()->afterInput();
  run.game.clock().advance(Shell::kWinBeatMs);
  EXPECT_EQ(run.game.currentWindow, "ratebox");
}

// The opened exit shows a beat before the win screen; the escape is kept
// from the moment of the win, so a player who quits in the beat keeps it.
TEST(Shell, TheWinScreenFollowsTheWinAfterABeat) {
  for (bool quitInTheBeat : {false, true}) {
    Disk disk;
    {
      GameRun run(disk);
      run.shell.playLevel(1);
      run.game.level()->win();
      run.game.level()->afterInput();
      EXPECT_EQ(run.game.currentWindow, "level");
      if (!quitInTheBeat) {
        run.game.clock().advance(Shell::kWinBeatMs - 1);
        EXPECT_EQ(run.game.currentWindow, "level") << "the room is still on show";
        run.game.clock().advance(1);
        EXPECT_EQ(run.game.currentWindow, "win");
      }
    }
    GameRun again(disk);
    EXPECT_TRUE(again.shell.progress().won(1));
    EXPECT_EQ(again.shell.progress().attempt.level, 0) << "a won attempt is not resumed";
  }
}

TEST(Shell, RatingRewardPendingAtCloseComesAtTheNextStart) {
  Disk disk;
  {
    GameRun run(disk, 1'000'000);
    run.game.openWindow(std::make_shared<RateBox>(run.game));
    run.game.click(run.game.topWindow()->child("btn1")->hitArea().centre());
  }  // closed ten seconds later, before the reward
  {
    GameRun soon(disk, 1'010'000);
    EXPECT_EQ(soon.game.tipsNum, Game::kStartingTips);
    soon.game.clock().advance(50000);
    EXPECT_EQ(soon.game.tipsNum, Game::kStartingTips + 1) << "due fifty seconds into this run";
  }
  GameRun later(disk, 2'000'000);
  EXPECT_EQ(later.game.tipsNum, Game::kStartingTips + 1) << "given once only";
}

TEST(Shell, RatingRewardAlreadyDueIsGivenAtStart) {
  Disk disk;
  {
    GameRun run(disk, 1'000'000);
    run.game.openWindow(std::make_shared<RateBox>(run.game));
    run.game.click(run.game.topWindow()->child("btn1")->hitArea().centre());
  }
  GameRun later(disk, 1'000'000 + 120'000);
  EXPECT_EQ(later.game.tipsNum, Game::kStartingTips + 1);
}

}  // namespace
}  // namespace lockout::testing
