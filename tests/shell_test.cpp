// The shell around the rooms: progress and resumed attempts across a
// restart, tips spent on hints, the language switch, a store that cannot
// be written, and the rating reward that outlives the game.
#include "screens/Shell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "TestGame.h"
#include "app/play/Script.h"
#include "frame/RoomState.h"
#include "screens/HintPicker.h"
#include "screens/RateBox.h"
#include "screens/Screen.h"

namespace lockout::testing {
namespace {

// A store that outlives one game, as a file does, and can be made to fail.
struct Disk {
  // Empty until the first full write. A new game finds nothing here and starts from its defaults,
  // which differs from a text that is present but faulty.
  std::optional<std::string> text;
  // Lines appended since text was last written whole, in order. A reader needs text and these
  // together to get the latest state.
  std::vector<std::string> changes;
  // Makes write and append fail while read still works, so a game can load its progress and then
  // be unable to keep more.
  bool failing = false;
};

// Each GameRun gets a backend of its own over the same Disk, which is how one test plays a
// restart. The Disk is held by reference, so it must be declared before the runs that use it and
// outlive them.
class DiskBackend : public StoreBackend {
 public:
  explicit DiskBackend(Disk& d) : disk_(d) {}
  Stored read() override { return {disk_.text, disk_.changes, {}}; }
  StoreResult write(const std::string& t) override {
    // A failed write returns before touching the disk, so the last good text and its changes stay
    // as they were.
    if (disk_.failing) return StoreResult::Failed;
    disk_.text = t;
    // The full text already holds what the appended lines said. Left in place, they would be read
    // again on top of it at the next start.
    disk_.changes.clear();
    return StoreResult::Ok;
  }
  StoreResult append(const std::string& line) override {
    if (disk_.failing) return StoreResult::Failed;
    disk_.changes.push_back(line);
    return StoreResult::Ok;
  }
  std::optional<std::string> setAside(StoreProblem) override {
    // Text and changes go together, since changes kept without their text would be applied to an
    // empty store. The name returned is fixed and nothing is kept under it.
    disk_.text.reset();
    disk_.changes.clear();
    return "store.json.corrupt-1";
  }

 private:
  Disk& disk_;
};

// Changes what the disk holds, as another program might.
void rewrite(Disk& disk, const std::function<void(nlohmann::json&)>& edit) {
  // Goes through a real Store, so edit sees one JSON tree whether the values lay in the text or in
  // appended lines. Call it only between runs: a live game holds its own copy and would not see
  // the edit.
  Store store(std::make_unique<DiskBackend>(disk));
  store.load();
  edit(store.data);
  // A fatal assertion returns only from this helper. The calling test carries on, though it is
  // marked as failed.
  ASSERT_TRUE(store.flush());
}

// One run of the game: a Game on the real assets with its Shell started.
struct GameRun {
  // The wall clock stands still at wallMs for the whole run; game time moves only through
  // game.clock().advance or waits in a script. Time between two runs is played by giving the
  // second a larger wallMs.
  explicit GameRun(Disk& disk, std::int64_t wallMs = 1'000'000)
      : game(options(disk, wallMs)), shell(game) {
    shell.start();
  }
  // Static because it runs in the initialiser list, before game exists.
  static GameOptions options(Disk& disk, std::int64_t wallMs) {
    GameOptions o;
    o.assets = LOCKOUT_ASSET_DIR;
    o.store = std::make_unique<DiskBackend>(disk);
    o.wallClock = [wallMs] { return wallMs; };
    return o;
  }
  // Plays lines of a lockout-play script against the running level.
  void play(const std::string& lines) {
    // Each call builds a fresh runner and drops its trace, so nothing the runner itself remembers
    // carries over to the next call. What the lines did to the level stays.
    std::ostringstream trace;
    ScriptRunner runner(game, trace);
    std::istringstream in(lines);
    runner.runAll(in, "test");
  }
  // The cast is to a reference, so a top window that is not a Screen throws std::bad_cast and
  // fails the test. The result belongs to whichever window is on top now; ask again after opening
  // or closing one.
  Screen& top() { return dynamic_cast<Screen&>(*game.topWindow()); }
  std::string textOf(const std::string& child) { return *top().part(child).text(); }
  // The order matters: shell is built on game, so game must be constructed first and destroyed
  // last.
  Game game;
  Shell shell;
};

// Level 1 escaped as the shell sees it: the win, then the beat before the win screen.
void escapeLevel1(GameRun& run) {
  // Skips the puzzle by calling win directly, then afterInput, as at the end of a player's input.
  // Advancing by the whole beat is needed, because one millisecond less leaves the room on show.
  run.shell.playLevel(1);
  run.game.level()->win();
  run.game.level()->afterInput();
  run.game.clock().advance(Shell::kWinBeatMs);
}

// Starts with no level line, so the shell must have opened room 1 first. Played to its end it
// leaves item 1 in the inventory, step 0 answered and view 5 on show, the three values the resume
// tests look for.
const char* kKeyTaken =
    "wait 1\nnext\npress goto3\nnext\npress clickZone1\nnext\npress it1\nnext\npress it2\n";

// A game that takes the key of the first room and closes without a word.
void leftWithTheKey(Disk& disk) {
  // The run is destroyed when the function returns, with no leaveLevel before it, so the disk
  // holds just what the game stored by itself.
  GameRun run(disk);
  run.shell.playLevel(1);
  run.play(kKeyTaken);
}

TEST(Shell, StartsOnTheMenuWithOnlyTheFirstRoomOpen) {
  Disk disk;
  GameRun run(disk);
  EXPECT_EQ(run.game.currentWindow, "menu");
  run.shell.openLevels();
  // On a room's button, frame 2 is open and frame 1 is locked.
  EXPECT_EQ(run.top().part("lv1").frame(), 2);
  EXPECT_EQ(run.top().part("lv2").frame(), 1);
}

TEST(Shell, QuittingMidLevelLosesNothing) {
  Disk disk;
  {
    // The inner scope is the first session. Its end destroys game and shell before the second run
    // reads the disk.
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
  // The script read its last bubble before taking the key, so a resume with a bubble up would be a
  // different state from the one left.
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
  // Taken as a value before the press, because the press destroys the level and the button with
  // it, and release still needs the point.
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
    // Must hold here, or the check after the restart would pass even if outlines were never shown
    // at all.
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
    // Answering the prompt sets the reward going. It falls due RateBox::kRewardDelayMs later, and
    // that debt is stored with the game.
    run.game.click(run.game.topWindow()->child("btn1")->hitArea().centre());
    run.shell.playLevel(1);
    // The waits add up to 1 + 7 * 5000 = 35001 ms of game time. If the replay moved the game's
    // clock by as much, the reward would come that much too early.
    run.play(
        "wait 1\nnext\nwait 5000\npress goto3\nwait 5000\nnext\nwait 5000\npress clickZone1\n"
        "wait 5000\nnext\nwait 5000\npress it1\nwait 5000\nnext\nwait 5000\npress it2\n");
  }  // closed at once: the reward is due a minute from now
  // Both runs have the same fixed wall time, so this one starts with the whole delay still ahead.
  // That is why the checks below step to one millisecond short of it and then over.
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

// A check kept by a game whose room state read otherwise (a game before an
// update) loses nothing: every input still plays as it did.
TEST(Shell, AnAttemptThatStillPlaysAlikeComesBackWhateverItsCheck) {
  Disk disk;
  leftWithTheKey(disk);
  rewrite(disk, [](nlohmann::json& data) {
    data["progress"]["rooms"]["1"]["check"] = "the check of an earlier game";
  });
  GameRun again(disk);
  again.shell.playLevel(1);
  EXPECT_EQ(again.game.currentWindow, "level");
  EXPECT_EQ(again.game.level()->inventory(), (std::vector<int>{1}));
  ASSERT_TRUE(again.shell.lastResume());
  EXPECT_EQ(again.shell.lastResume()->kept, again.shell.lastResume()->of);
  EXPECT_FALSE(again.shell.lastResume()->sameState) << "told apart for the tools";
}

// An input that no longer answers as it did: the start before it is kept,
// the player is told how much, and that start comes back whole next time.
TEST(Shell, AChangedRoomKeepsTheStartThatStillPlaysAlike) {
  Disk disk;
  leftWithTheKey(disk);
  rewrite(disk, [](nlohmann::json& data) {
    auto& inputs = data["progress"]["rooms"]["1"]["inputs"];
    ASSERT_EQ(inputs.size(), 8u);
    inputs.erase(inputs.begin() + 4);  // the third bubble is never read to its end
  });
  {
    GameRun again(disk);
    again.shell.playLevel(1);
    ASSERT_EQ(again.game.currentWindow, "notice");
    EXPECT_NE(again.textOf("message").find("the first 4 of your 7 moves"), std::string::npos)
        << again.textOf("message");
    Level& level = *again.game.level();
    EXPECT_EQ(level.currentIndex(), 5) << "in the close-up the fourth input opened";
    EXPECT_TRUE(level.ui.bubbleOnShow());
    EXPECT_TRUE(level.inventory().empty());
    EXPECT_EQ(again.shell.progress().rooms.at(1).inputs.size(), 4u);
  }
  GameRun later(disk);
  later.shell.playLevel(1);
  EXPECT_EQ(later.game.currentWindow, "level");
  EXPECT_TRUE(later.shell.lastResume()->sameState);
}

// Nothing of it plays alike: the room starts afresh, and says so.
TEST(Shell, AnAttemptWhoseFirstInputNoLongerPlaysStartsAfresh) {
  Disk disk;
  leftWithTheKey(disk);
  rewrite(disk, [](nlohmann::json& data) {
    data["progress"]["rooms"]["1"]["inputs"][0].back() = "00000000";
  });
  GameRun again(disk);
  again.shell.playLevel(1);
  ASSERT_EQ(again.game.currentWindow, "notice");
  EXPECT_EQ(again.textOf("message"), again.game.texts("shell").text("notice.roomChanged", 1));
  EXPECT_TRUE(again.game.level()->inventory().empty());
  EXPECT_TRUE(again.shell.progress().rooms.at(1).inputs.empty());
}

TEST(Shell, WinningMarksTheRoomGivesATipAndUnlocksTheNext) {
  Disk disk;
  {
    GameRun run(disk);
    run.shell.playLevel(1);
    // Plays the real solution instead of calling win, so the tip and the unlocking are checked for
    // a room solved by input. If the file cannot be opened, rest stays empty and the test fails at
    // the win window.
    std::ifstream walkthrough(std::string(LOCKOUT_TESTS) + "/levels/level1.play");
    std::string line, rest;
    std::getline(walkthrough, line);  // the comment
    std::getline(walkthrough, line);  // "level 1": the shell opened it
    // getline strips the line ends; they are put back because the runner reads one command a line.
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
  EXPECT_FALSE(again.shell.progress().inProgress(1)) << "a won attempt is not resumed";
}

// --- a room each -------------------------------------------------------------

const char* kBatteries = "press goto5\npress clickZone1\npress clickZone2\n";

// With the first room won: the batteries taken in the second room, then the
// key in the first, where the game is left.
const char* kFirstRoomWon = R"({"tipsNum": 5, "progress": {"won": [1]}})";
void twoRoomsInProgress(GameRun& run) {
  // Room 1 is opened last so that it is the running level when this returns. Callers use
  // run.game.level() and openHints on it at once.
  run.shell.playLevel(2);
  run.play(kBatteries);
  run.shell.leaveLevel();
  run.shell.playLevel(1);
  run.play(kKeyTaken);
}

// Adds up the tiers over all steps of one room: a nudge alone counts 1, a nudge and its answer 2.
// A room with no record gives 0, so it can be asked after a restart has dropped the attempt.
int tiersBought(const Shell& shell, int level) {
  const auto& rooms = shell.progress().rooms;
  auto room = rooms.find(level);
  if (room == rooms.end()) return 0;
  int n = 0;
  for (const auto& [step, tiers] : room->second.hints) n += tiers;
  return n;
}

TEST(Shell, TwoRoomsInProgressResumeIndependentlyWithTheirTiers) {
  Disk disk;
  disk.text = kFirstRoomWon;
  {
    GameRun run(disk);
    // Room 1 is already won in this store, so this also shows that a won room can be played again
    // and be in progress.
    run.shell.playLevel(1);
    run.play(kKeyTaken);
    run.shell.openHints();
    run.shell.buyHint();
    run.shell.leaveLevel();
    run.shell.playLevel(2);
    run.play(kBatteries);
    run.shell.openHints();
    run.shell.buyHint();
    run.shell.buyHint();
  }  // the game closes in the second room
  GameRun again(disk);
  // 5 tips in the store, less 1 spent in the first room and 2 in the second.
  EXPECT_EQ(again.game.tipsNum, 2);
  again.shell.openLevels();
  EXPECT_TRUE(again.top().part("lv1busy").visible()) << "the chooser marks both rooms in progress";
  EXPECT_TRUE(again.top().part("lv2busy").visible());
  EXPECT_FALSE(again.top().part("lv3busy").visible());
  again.shell.playLevel(1);
  EXPECT_EQ(again.game.level()->inventory(), (std::vector<int>{1}));
  // Each room must come back to its own view, 5 here and 9 in the second, so a mix-up of the two
  // attempts would show.
  EXPECT_EQ(again.game.level()->currentIndex(), 5);
  EXPECT_EQ(tiersBought(again.shell, 1), 1);
  again.shell.leaveLevel();
  again.shell.playLevel(2);
  EXPECT_EQ(again.game.level()->inventory(), (std::vector<int>{1, 2}));
  EXPECT_EQ(again.game.level()->currentIndex(), 9);
  EXPECT_EQ(tiersBought(again.shell, 2), 2);
  EXPECT_EQ(again.game.currentWindow, "level");
}

TEST(Shell, StartingARoomAgainAsksFirstAndDropsOnlyThatRoom) {
  Disk disk;
  disk.text = kFirstRoomWon;
  GameRun run(disk);
  twoRoomsInProgress(run);
  run.shell.openHints();
  run.shell.buyHint();
  // The question opens over the hints window. No uncovers it again, while yes closes both and goes
  // straight into the new room.
  run.game.press(run.top().part("restart").hitArea().centre());
  ASSERT_EQ(run.game.currentWindow, "confirm");
  EXPECT_NE(run.textOf("message").find("The tutorial office"), std::string::npos);
  run.game.press(run.top().part("no").hitArea().centre());
  EXPECT_EQ(run.game.currentWindow, "hints") << "no: nothing is dropped";
  EXPECT_EQ(run.game.level()->inventory(), (std::vector<int>{1}));
  run.game.press(run.top().part("restart").hitArea().centre());
  run.game.press(run.top().part("yes").hitArea().centre());
  EXPECT_EQ(run.game.currentWindow, "level");
  EXPECT_TRUE(run.game.level()->inventory().empty()) << "the room starts from the start";
  EXPECT_EQ(tiersBought(run.shell, 1), 0);
  // 5 in the store less the one nudge. The record of the nudge goes with the attempt, but its
  // price is not paid back.
  EXPECT_EQ(run.game.tipsNum, 4) << "a tip spent stays spent";
}

TEST(Shell, StartingARoomAgainKeepsTheOtherRooms) {
  Disk disk;
  disk.text = kFirstRoomWon;
  {
    GameRun run(disk);
    twoRoomsInProgress(run);
    run.shell.leaveLevel();  // to the level choice
    // Asked from the level choice with no room running, so after yes the player stays there and
    // only the mark on room 1 goes.
    run.shell.askRestart(1);
    run.game.press(run.top().part("yes").hitArea().centre());
    EXPECT_EQ(run.game.currentWindow, "levels");
    EXPECT_FALSE(run.top().part("lv1busy").visible());
    EXPECT_TRUE(run.top().part("lv2busy").visible());
  }
  GameRun again(disk);
  EXPECT_FALSE(again.shell.progress().inProgress(1));
  again.shell.playLevel(2);
  EXPECT_EQ(again.game.level()->inventory(), (std::vector<int>{1, 2})) << "the other room stays";
}

TEST(Shell, AStoreOfTheGameBeforeRoomsEachIsReadAsThatRoomsAttempt) {
  Disk disk;
  std::ifstream file(std::string(LOCKOUT_TESTS) + "/fixtures/store-one-attempt.json");
  // The empty braces are the end iterator, so the whole file is read as it stands, line ends
  // included.
  disk.text = std::string(std::istreambuf_iterator<char>(file), {});
  GameRun run(disk);
  // Reading the older layout is not a store problem, so no notice may cover the menu.
  EXPECT_EQ(run.game.currentWindow, "menu") << "nothing to tell";
  EXPECT_EQ(run.game.tipsNum, 2);
  run.game.press(run.top().part("play").hitArea().centre());
  ASSERT_EQ(run.game.currentWindow, "level") << "Play goes back to the room";
  EXPECT_EQ(run.game.level()->inventory(), (std::vector<int>{1}));
  EXPECT_EQ(run.game.level()->currentIndex(), 5);
  EXPECT_EQ(tiersBought(run.shell, 1), 1);
}

// Walking between views and back, or turning a dial round, leads the room
// back to a state it had: what was kept stays as short as the way there.
TEST(Shell, PressesThatComeBackToAStateAreTakenBack) {
  Disk disk;
  std::size_t kept = 0;
  {
    GameRun run(disk);
    run.shell.playLevel(1);
    run.play(kKeyTaken);
    // The length of the shortest way known to this state; the rounds below must not add to it.
    kept = run.shell.progress().rooms.at(1).inputs.size();
    // One round goes from view 5 back to view 9 and in again, so 50 rounds are 100 inputs that end
    // where they began.
    for (int i = 0; i < 50; ++i) run.play("back\npress clickZone1\n");
    EXPECT_EQ(run.shell.progress().rooms.at(1).inputs.size(), kept);
    run.play("back\n");
    // One step away from the kept state may cost one more input at most.
    EXPECT_LE(run.shell.progress().rooms.at(1).inputs.size(), kept + 1);
  }
  EXPECT_LT(
      disk.text->size() +
          [&] {
            std::size_t n = 0;
            for (const auto& c : disk.changes) n += c.size();
            return n;
          }(),
      40000u);
  GameRun again(disk);
  again.shell.playLevel(1);
  EXPECT_EQ(again.game.currentWindow, "level");
  // The lone back after the rounds led to view 9, so the shortened inputs must still replay to
  // there and not to view 5.
  EXPECT_EQ(again.game.level()->currentIndex(), 9);
  EXPECT_EQ(again.game.level()->inventory(), (std::vector<int>{1}));
}

TEST(Shell, APressAtNoRealPointIsRefusedAndNotKept) {
  Disk disk;
  GameRun run(disk);
  run.shell.playLevel(1);
  run.play("wait 1\nnext\n");
  const auto before = run.shell.progress().rooms.at(1).inputs.size();
  const double inf = std::numeric_limits<double>::infinity();
  // A bad x alone, a bad y alone, then both, so a check of one coordinate would not pass. JSON has
  // no NaN or infinity, so such a point could not come back from the store as it was.
  for (Point p : {Point{std::nan(""), 10}, Point{10, inf}, Point{-inf, std::nan("")}}) {
    EXPECT_FALSE(run.game.level()->apply({Level::Input::Kind::Press, p}));
    // The result is not looked at here; the count below shows that neither way in has kept the
    // point.
    run.game.level()->press(p);
  }
  EXPECT_EQ(run.shell.progress().rooms.at(1).inputs.size(), before);
}

// A room left half done comes back as it was left. Each case once made the
// shell take back inputs that were not idle, because a value that decides
// later presses was missing from the state it compares: the room then came
// back otherwise, or started afresh.
struct LeftHalfDone {
  const char* what;
  std::function<void(GameRun&)> play;     // in Level 1, before the game closes
  std::function<void(GameRun&)> between;  // after it starts again, before Play
  std::function<void(Level&)> then;       // what the player finds
};

Point slot1(GameRun& run) {
  return run.game.level()->ui.child("slot1")->hitArea().centre();
}

TEST(ShellResume, ARoomLeftHalfDoneComesBackAsItWasLeft) {
  const LeftHalfDone cases[] = {
      {"the shelf's hint, read once",
       [](GameRun& run) { run.play("wait 1\nnext\npress goto1\nnext\nback\npress goto1\n"); },
       {},
       [](Level& level) {
         EXPECT_EQ(level.currentIndex(), 1);
         EXPECT_FALSE(level.ui.bubbleOnShow()) << "the hint does not show again";
       }},
      {"the held item's large view, opened and closed",
       [](GameRun& run) {
         run.play(std::string(kKeyTaken) + "select 1\nback\n");
         run.game.press(slot1(run));  // shown large
         run.game.press(slot1(run));  // let go
       },
       {},
       [](Level& level) {
         EXPECT_EQ(level.selectedPlace(), -1) << "the item was let go";
         EXPECT_FALSE(level.ui.bigItemOnShow());
       }},
      {"the language switched while a bubble showed",
       [](GameRun& run) {
         run.play("wait 1\n");
         run.game.press({480, 320});  // on to the welcome's second line
       },
       [](GameRun& run) { run.shell.setLanguage(2); },
       [](Level& level) {
         ASSERT_TRUE(level.ui.bubbleOnShow());
         EXPECT_EQ(level.ui.bubbleLine(), level.texts().bubble(1, 2).at(1))
             << "in the new language";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Disk disk;
    RoomKey left;
    {
      GameRun run(disk);
      run.shell.playLevel(1);
      c.play(run);
      left = playerKey(*run.game.level());
    }  // the game closes without a word
    GameRun again(disk);
    if (c.between) c.between(again);
    again.shell.playLevel(1);
    ASSERT_EQ(again.game.currentWindow, "level") << "no notice: nothing was lost";
    ASSERT_TRUE(again.shell.lastResume());
    EXPECT_EQ(again.shell.lastResume()->kept, again.shell.lastResume()->of);
    EXPECT_TRUE(again.shell.lastResume()->sameState);
    EXPECT_EQ(playerKey(*again.game.level()), left);
    c.then(*again.game.level());
  }
}

TEST(Shell, TipsBuyTheNudgeThenTheAnswerOfTheFirstStepNotReached) {
  Disk disk;
  GameRun run(disk);
  run.shell.playLevel(1);
  run.shell.openHints();
  EXPECT_EQ(run.textOf("nudge"), "Stuck? A tip shows where to look.");
  run.shell.buyHint();
  // A new game has 3 tips: the nudge takes it to 2 and the answer to 1. The third call buys
  // nothing, as both tiers of the step are already held.
  EXPECT_EQ(run.game.tipsNum, 2);
  EXPECT_NE(run.textOf("nudge").find("calendar"), std::string::npos);
  EXPECT_EQ(run.textOf("answer"), "");
  run.shell.buyHint();
  EXPECT_EQ(run.game.tipsNum, 1);
  EXPECT_NE(run.textOf("answer").find("key behind it"), std::string::npos);
  run.shell.buyHint();
  EXPECT_EQ(run.game.tipsNum, 1) << "a bought answer is free to see again";
  // Closes the hints so that the script plays in the room and not under an open window.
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
  // With nothing to spend the call changes no text but the button's label; the nudge stays unread.
  EXPECT_EQ(run.textOf("buyLabel"), "No tips left");
  EXPECT_EQ(run.textOf("nudge"), "Stuck? A tip shows where to look.");
}

TEST(Shell, LanguageSwitchChangesEveryScreenAtOnce) {
  Disk disk;
  GameRun run(disk);
  // Held while the settings open above it. The menu is still in the window stack, so its text can
  // be checked although it is not on top.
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
    // No room is opened and nothing else is done, so the choice must be stored by setLanguage
    // itself.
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
  // The level choice was never opened in this run, yet back must still lead to it and not to the
  // menu.
  run.shell.playLevel(1);  // straight from the menu
  run.play(kKeyTaken);
  run.shell.openHints();
  ASSERT_TRUE(run.shell.back());
  EXPECT_EQ(run.game.currentWindow, "level") << "the hints close, the room stays";
  ASSERT_TRUE(run.shell.back());
  EXPECT_EQ(run.game.currentWindow, "levels") << "a room goes back to the level choice";
  EXPECT_EQ(run.game.level(), nullptr);
  EXPECT_TRUE(run.shell.progress().inProgress(1)) << "the attempt is kept";
  ASSERT_TRUE(run.shell.back());
  EXPECT_EQ(run.game.currentWindow, "menu");
  EXPECT_FALSE(run.shell.back());
}

TEST(Shell, BackFromTheWinScreenAndTheRatingPrompt) {
  Disk disk;
  disk.text = R"({"progress": {"won": [2, 3]}})";
  GameRun run(disk);
  // The prompt lies over the win screen, so it takes one back to uncover that and a second to
  // reach the level choice.
  escapeLevel1(run);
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
      // With every room won there is no level to look at, and the checks below would dereference
      // null.
      continue;
    }
    ASSERT_NE(run.game.level(), nullptr);
    EXPECT_EQ(run.game.level()->number(), c.room);
    // Play skipped the level choice, but one step back must land there, the same as for a room
    // picked by hand.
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
  // Read with the hints already open. The window is not reopened before the second reading, so a
  // changed text means that it was refreshed in place.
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
  // Frame 1 is sound on and frame 2 is sound off, for the menu's icon, the bar's badge and the
  // toast alike.
  Clip& menuIcon = run.top().part("sound");
  EXPECT_EQ(menuIcon.frame(), 1);
  run.game.press(menuIcon.hitArea().centre());
  EXPECT_FALSE(run.game.soundOn) << "the menu's icon turns it";
  EXPECT_EQ(menuIcon.frame(), 2);

  run.shell.playLevel(2);
  Clip& badge = *run.game.level()->ui.child("sound");
  Clip& toast = *run.game.level()->ui.child("soundToast");
  EXPECT_EQ(badge.frame(), 2) << "the bar opens showing the setting";
  // The toast stands for a change, so opening a room with the sound already off must not raise it.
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
  // Set before the game starts, so no write of this run succeeds. The first notice shows once a
  // room is opened.
  disk.failing = true;
  GameRun run(disk);
  run.shell.playLevel(1);
  EXPECT_EQ(run.game.currentWindow, "notice");
  run.game.removeWindow();
  // Every input here gives the game more to keep and fails again, yet no second notice may cover
  // the room.
  run.play(kKeyTaken);
  EXPECT_EQ(run.game.currentWindow, "level") << "the game goes on, and says so only once";
}

TEST(Shell, AStoreWithValuesOfTheWrongKindStartsFromTheDefaults) {
  // The cases mix wrong types, numbers no int can hold, cut-off inputs and values out of range.
  // 2147483647 is the largest 32-bit int, so adding the two rewards due to it would overflow.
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
    EXPECT_EQ(run.game.currentWindow, "notice") << "the player is told";
    run.game.removeWindow();
    EXPECT_EQ(run.game.currentWindow, "menu");
    EXPECT_FALSE(run.game.rated);
    // The rewards due at 1 and 2 lie long before the run's wall time of 1000000, so they may be
    // paid at the start: 3 + 2 = 5 at most.
    EXPECT_LE(run.game.tipsNum, Game::kStartingTips + 2) << "at most the rewards that were due";
    EXPECT_GE(run.game.tipsNum, Game::kStartingTips);
    run.shell.playLevel(1);
    EXPECT_EQ(run.game.currentWindow, "level") << "the room opens with nothing held";
    EXPECT_TRUE(run.game.level()->inventory().empty());
  }
}

TEST(Shell, ThirdFirstEscapeAsksForARatingUntilRated) {
  Disk disk;
  // Rooms 2 and 3 are won already, so the first escape from room 1 makes the third.
  disk.text = R"({"progress": {"won": [2, 3]}})";
  GameRun run(disk);
  escapeLevel1(run);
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
      // In the other case the run ends with the beat still pending, and the checks after the
      // restart are the same for both.
      if (!quitInTheBeat) {
        run.game.clock().advance(Shell::kWinBeatMs - 1);
        EXPECT_EQ(run.game.currentWindow, "level") << "the room is still on show";
        run.game.clock().advance(1);
        EXPECT_EQ(run.game.currentWindow, "win");
      }
    }
    GameRun again(disk);
    EXPECT_TRUE(again.shell.progress().won(1));
    EXPECT_FALSE(again.shell.progress().inProgress(1)) << "a won attempt is not resumed";
  }
}

TEST(Shell, RatingRewardPendingAtCloseComesAtTheNextStart) {
  Disk disk;
  {
    // The reward falls due at 1000000 + 60000 = 1060000 on the wall clock. The next run starts at
    // 1010000, so 50000 ms are left to wait in it.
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
  // Long past the due time, so a debt that was not struck off when paid would be paid a second
  // time here.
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
  // A minute past the due time of 1060000. The game clock is not advanced, so the tip must be paid
  // by the start itself.
  GameRun later(disk, 1'000'000 + 120'000);
  EXPECT_EQ(later.game.tipsNum, Game::kStartingTips + 1);
}

// --- a room whose art is still on its way (the phone build) -------------------

// The phone build's art as the shell sees it: the rooms whose art has come,
// and the rooms a waiting player asked for.
struct ArtOnTheWay : RoomArt {
  // Filled by the tests only. They add a room here before calling artCame for it, so that here()
  // agrees with the news when the shell asks.
  std::set<int> come;
  std::vector<int> wanted;
  bool here(int level) const override { return come.count(level) > 0; }
  // Records the request and fetches nothing, which keeps the shell waiting until the test says
  // otherwise.
  void want(int level) override { wanted.push_back(level); }
};

// Looks only in the top window, so it also fails when the wrong window is on top. The part is
// found by name and pressed at the centre of its hit area.
void pressPart(GameRun& run, const std::string& part) {
  run.game.press(run.top().part(part).hitArea().centre());
}

// A new player on the phone who taps room 1 in the level choice before its
// art has come.
struct WaitingForRoom1 {
  WaitingForRoom1() {
    // Must come before the tap. A shell that was given no RoomArt opens rooms at once, as in the
    // tests above.
    run.shell.fetchArtThrough(&art);
    run.shell.openLevels();
    pressPart(run, "lv1");
  }
  // Stands above run because run is built on it by reference.
  Disk disk;
  GameRun run{disk};
  ArtOnTheWay art;
};

TEST(ShellArt, ARoomWhoseArtIsOnItsWayShowsTheSignThenTheRoom) {
  WaitingForRoom1 w;
  GameRun& run = w.run;
  ArtOnTheWay& art = w.art;
  EXPECT_EQ(run.game.currentWindow, "fetching");
  EXPECT_EQ(run.game.level(), nullptr) << "no room is built without its art";
  EXPECT_EQ(art.wanted, (std::vector<int>{1}));
  EXPECT_EQ(run.textOf("message"), run.top().text("fetching.message"));
  run.shell.artCame(2);
  EXPECT_EQ(run.game.currentWindow, "fetching") << "another room's art opens nothing";
  // Insert first, then report: the shell may only build the room once its art is really here.
  art.come.insert(1);
  run.shell.artCame(1);
  ASSERT_NE(run.game.level(), nullptr);
  EXPECT_EQ(run.game.level()->number(), 1);
  EXPECT_EQ(run.game.currentWindow, "level");
  ASSERT_TRUE(run.shell.back());
  EXPECT_EQ(run.game.currentWindow, "levels") << "the sign went with the wait";
  pressPart(run, "lv1");
  EXPECT_EQ(run.game.currentWindow, "level") << "art that has come is not waited for again";
  // Still the one request from the first tap; entering again asks for nothing.
  EXPECT_EQ(art.wanted.size(), 1u);
}

// After a restart the menu's Play goes back to the room left half done:
// it waits for its art like any room, then comes back as it was left.
TEST(ShellArt, AResumedRoomWaitsForItsArtAndComesBackAsLeft) {
  Disk disk;
  leftWithTheKey(disk);
  GameRun again(disk);
  ArtOnTheWay art;
  // The start has already read the attempt from the disk. Waiting must not touch it, as nothing
  // can be replayed until the room is built.
  again.shell.fetchArtThrough(&art);
  pressPart(again, "play");
  ASSERT_EQ(again.game.currentWindow, "fetching");
  art.come.insert(1);
  again.shell.artCame(1);
  ASSERT_NE(again.game.level(), nullptr);
  EXPECT_EQ(again.game.level()->inventory(), (std::vector<int>{1}));
  EXPECT_EQ(again.game.level()->currentIndex(), 5);
  EXPECT_TRUE(again.shell.progress().inProgress(1)) << "the attempt was not dropped";
  ASSERT_TRUE(again.shell.back());
  EXPECT_EQ(again.game.currentWindow, "levels") << "the level choice lies under the room";
}

TEST(ShellArt, APlayerWhoStopsWaitingIsNotSentIntoTheRoomLater) {
  // Both ways out of the wait must end it: the player's back and the button on the sign itself.
  for (const char* how : {"back", "the sign's button"}) {
    SCOPED_TRACE(how);
    WaitingForRoom1 w;
    GameRun& run = w.run;
    ArtOnTheWay& art = w.art;
    ASSERT_EQ(run.game.currentWindow, "fetching");
    if (std::string(how) == "back")
      ASSERT_TRUE(run.shell.back());
    else
      pressPart(run, "back");
    EXPECT_EQ(run.game.currentWindow, "levels");
    // The art asked for still arrives after the player has left. It counts as here from now on,
    // but no one is waiting for it.
    art.come.insert(1);
    run.shell.artCame(1);
    EXPECT_EQ(run.game.currentWindow, "levels");
    EXPECT_EQ(run.game.level(), nullptr);
  }
}

TEST(ShellArt, ArtThatCannotBeFetchedIsSaidAndComesWhenItCan) {
  WaitingForRoom1 w;
  GameRun& run = w.run;
  ArtOnTheWay& art = w.art;
  // A failure for a room nobody waits for must change neither the message nor the moving dots.
  run.shell.artFailed(2);
  EXPECT_EQ(run.textOf("message"), run.top().text("fetching.message"));
  EXPECT_TRUE(run.top().part("dots").visible());
  run.shell.artFailed(1);
  EXPECT_EQ(run.textOf("message"), run.top().text("fetching.offline"));
  EXPECT_FALSE(run.top().part("dots").visible()) << "nothing is on its way any more";
  // Guards the comparisons with this key: if the wording were missing and the key itself were
  // shown, both sides would still be equal.
  EXPECT_NE(run.top().text("fetching.offline"), "fetching.offline");
  // The sign is open in its failed state, so the switch must redo the offline message and not fall
  // back to the first one.
  run.shell.setLanguage(2);
  EXPECT_EQ(run.textOf("message"), run.top().text("fetching.offline")) << "and says it in Chinese";
  EXPECT_NE(run.textOf("message").find("网络"), std::string::npos);
  art.come.insert(1);
  // A failure does not end the wait, so the room opens with no second tap.
  run.shell.artCame(1);  // the network came back while the player waited
  EXPECT_EQ(run.game.currentWindow, "level");
}

// The rooms are fetched ahead nearest first: the one Play opens, then the
// first not won and on, then the rooms already won.
TEST(ShellArt, TheRoomsAreFetchedAheadNearestFirst) {
  // In the third case room 2 is won but in progress and the last played, so it leads; 4 to 15
  // follow as not won, then 1 and 3. Its inputs are empty, so the bought hint alone makes it an
  // attempt.
  struct Case {
    const char* store;
    std::vector<int> order;
  } cases[] = {
      {"{}", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {R"({"progress": {"won": [1, 2, 3]}})", {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1, 2, 3}},
      {R"({"progress": {"won": [1, 2, 3], "last": 2,
           "rooms": {"2": {"inputs": [], "check": "", "hints": {"0": 1}, "ms": 0}}}})",
       {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1, 3}},
      {R"({"progress": {"won": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]}})",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.store);
    Disk disk;
    disk.text = c.store;
    GameRun run(disk);
    // No RoomArt is set here: the order comes from the progress alone. Each list names all 15
    // rooms once, so no room may be left out or fetched twice.
    EXPECT_EQ(run.shell.artOrder(), c.order);
  }
}

}  // namespace
}  // namespace lockout::testing
