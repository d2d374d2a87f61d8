// lockout-play's protocol: the trace lines, the answers to questions, and
// the errors that stop a run (status 1) or refuse it (status 2).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// What one finished run left behind: its exit code and the full text of its two output streams,
// kept apart so that a test can compare the trace while looking for errors separately.
struct PlayRun {
  int status;
  std::string out;
  std::string err;
};

// Runs the program as a real process on a script written to a temporary file. Both args and env
// are pasted into a shell command unquoted, so one string can carry several words, as in "--shell
// --store DIR". The script's path comes after args.
PlayRun play(const std::string& script, const std::string& args = "", const std::string& env = "") {
  // Numbers the scripts s0.play, s1.play and so on within this process; the err file keeps one
  // name and is overwritten by the next run.
  static int n = 0;
  fs::path dir = fs::temp_directory_path() / ("lockout-play-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path file = dir / ("s" + std::to_string(n++) + ".play");
  // The unnamed stream closes at the end of this statement, so the script is on disk before the
  // program opens it.
  std::ofstream(file) << script;
  // Standard error goes to a file because popen gives a pipe for standard output alone. An env
  // such as NAME=value stands before the program's name, so the shell sets it for this run only.
  std::string cmd = env + " " + std::string(LOCKOUT_PLAY) + " " + args + " " + file.string() + " 2>" + (dir / "err").string();
  PlayRun r{};
  FILE* p = ::popen(cmd.c_str(), "r");
  std::array<char, 4096> buf;
  size_t got;
  while ((got = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), got);
  // pclose waits for the program to end, so the err file is complete only after this line and must
  // be read below it. WEXITSTATUS takes the exit code out of the wait status.
  r.status = WEXITSTATUS(::pclose(p));
  std::ifstream e(dir / "err");
  r.err.assign(std::istreambuf_iterator<char>(e), {});
  return r;
}

// The bubble opens only once wait 1 has moved the clock. A scene index in front of a name, as in
// "state 0 gotoWin", asks about a scene other than the one on show, here scene 4. Of the three
// backs the last prints nothing, since scene 0 is already reached.
TEST(Play, TracesPressesAndAnswersQuestions) {
  PlayRun r = play(
      "# comments and blank lines are skipped\n\nlevel 1\nwait 1\nnext\npress goto2\nnext\n"
      "press clickZone\nstate it2\nstate 0 gotoWin\ninventory\nget tipsNum\nget rated\nget currentWindow\n"
      "tap 5 5\nback\nback\nback\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "level 1\nscene 0\ntips 3\nbubble open\nbubble closed\nhit goto2\nscene 7\nbubble open\n"
            "bubble closed\nhit clickZone\nscene 4\n"
            "state it2 shown frame 1 rotation 0 presses yes\n"
            "state gotoWin shown frame 1 rotation 0 presses yes\n"
            "inventory\ntipsNum 3\nrated false\ncurrentWindow level\n"
            "hit none\nscene 7\nscene 0\n");
}

// With no wait in the script the trace ends at the tips line, before a bubble opens.
TEST(Play, EchoPrintsEachCommandBeforeItsEvents) {
  PlayRun r = play("level 1\n", "--echo");
  EXPECT_EQ(r.out, "$ level 1\nlevel 1\nscene 0\ntips 3\n");
}

TEST(Play, CommandsThatCannotBeCarriedOutStopTheRun) {
  struct Case {
    std::string script;
    // Looked for inside the error text, starting at the colon before the script's line number.
    // Scene names count from 1 while the trace counts from 0, so scene1_4 here is "scene 3" in a
    // trace.
    std::string message;
  } cases[] = {
      {"level 1\njump\n", ":2: unknown command \"jump\""},
      {"level 16\n", ":1: level 16 is out of range"},
      {"level one\n", ":1: bad level number \"one\""},
      {"press goto1\n", ":1: no level is open"},
      {"level 1\npress it99\n", ":2: no child \"it99\" in scene1_1"},
      {"level 1\nselect 2\n", ":2: item 2 is not held"},
      {"level 1\ncombine 1 2\n", ":2: items 1 and 2 are not both held"},
      {"level 1\nnext\n", ":2: no bubble is on show"},
      {"level 1\nwait 1\nnext\npress goto1\nnext\npress goto3\nnext\npress it6\nnext\n"
       "press it7 until frame 2\n",
       ":10: it7 did not reach frame 2 in 100 presses"},
      {"level 1\nget colour\n", ":2: unknown key \"colour\""},
      {"level 1\nwait 1\nnext\npress goto3\nnext\npress clickZone2\npress clickZone\nnext\n"
       "press it1\npress it2 until frame 5\npress it3 until frame 4\n",
       ":11: it3 had not reached frame 4 when the scene changed to scene1_4"},
      {"level 1\nclick btn1\n", ":2: the rating prompt is not open"},
      {"level 1\nstate 12 it1\n", ":2: no scene index 12"},
  };
  for (const auto& c : cases) {
    PlayRun r = play(c.script);
    EXPECT_EQ(r.status, 1) << c.script;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << " said: " << r.err;
  }
}

TEST(Play, UntilCountsThePieceOfTheSceneWhereItBegan) {
  // The press that sets the lock's last dial shows the open box, which has
  // its own it3 (the hammer): the dial's frame is what counts.
  PlayRun r = play("level 1\nwait 1\nnext\npress goto3\nnext\npress clickZone2\npress clickZone\nnext\n"
                   "press it1\npress it2 until frame 5\npress it3 until frame 3\nstate 6 it3\n");
  // The third dial is done at frame 3, which is why the same script with frame 4 fails in the test
  // above. Scene 3 is on show by the time of the question, so it names index 6 to reach the dial
  // left behind.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("scene 3\nsound ok\nbubble open\nstate it3 shown frame 3"), std::string::npos) << r.out;
}

TEST(Play, UsageErrorsExitWithTwo) {
  // The helper adds its own script after these words: a bare "--lang" is followed by that path,
  // and "a.play" makes two scripts on one command line.
  for (const char* args : {"--lang fr", "--lang", "--bogus", "a.play"}) {
    PlayRun r = play("level 1\n", args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.err.find("usage:"), std::string::npos) << args;
  }
}

TEST(Play, RatingGivesATipAMinuteLaterAndTheStoreKeepsIt) {
  fs::path store = fs::temp_directory_path() / ("lockout-play-store-" + std::to_string(::getpid()));
  // A folder left by an earlier process with the same number would start the count at something
  // other than 3.
  fs::remove_all(store);
  // The waits are in milliseconds: 59999 leaves the count at 3, and one more completes the minute
  // and makes it 4.
  PlayRun r = play("level 1\nrate\nget currentWindow\nclick btn1\nget rated\nwait 59999\nget tipsNum\nwait 1\nget tipsNum\n",
               "--store " + store.string());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "level 1\nscene 0\ntips 3\nwindow ratebox\ncurrentWindow ratebox\nflush\nsound click_ui\n"
            "window closed\nrated true\nbubble open\ntipsNum 3\nflush\ntips 4\ntipsNum 4\n");
  // A second process shares nothing with the first but the folder, so these answers can come only
  // from what was written there. No level has to be open to ask for them.
  PlayRun again = play("get tipsNum\nget rated\n", "--store " + store.string());
  EXPECT_EQ(again.out, "tipsNum 4\nrated true\n");
  fs::remove_all(store);
}

// The real assets with one file replaced.
fs::path assetsWith(const std::string& relative, const std::string& text) {
  // The folder's name is the same for each call in this process, so a new call wipes the tree an
  // earlier one returned; use one tree at a time.
  fs::path root = fs::temp_directory_path() / ("lockout-play-assets-" + std::to_string(::getpid()));
  fs::remove_all(root);
  const fs::path real = LOCKOUT_ASSET_DIR;
  // The walk gives a folder before its contents, so the folder exists by the time links are made
  // in it.
  for (const auto& e : fs::recursive_directory_iterator(real)) {
    fs::path to = root / fs::relative(e.path(), real);
    if (e.is_directory()) fs::create_directories(to);
    else fs::create_symlink(e.path(), to);
  }
  // The link must go first: opening it for writing would follow it and overwrite the real asset.
  fs::remove(root / relative);
  std::ofstream(root / relative) << text;
  return root;
}

TEST(Play, BadArtOrTextsStopTheScriptWithOneLineNamingTheFileLineAndPiece) {
  struct Case {
    std::string file, text, message;
  } cases[] = {
      {"art/scene1/scene1_3.svg",
       "<svg viewBox=\"0 0 960 640\">\n<rect id=\"it1\" width=\"10\" height=\"10\"/>\n"
       "<g id=\"it6\">\n<rect width=\"wide\"/></g>\n</svg>",
       "scene1_3.svg:4: it6: <rect> has a bad width \"wide\""},
      {"art/scene1/scene1_2.svg", "<svg>\n<rect id=\"it1\"/>\n<g id=\"it2\">\n</svg>",
       "scene1_2.svg:4: malformed SVG"},
      {"text/level1.json", "{\"hints\": [", "level1.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    fs::path assets = assetsWith(c.file, c.text);
    PlayRun bad = play("# the office\nlevel 1\nwait 1\n", "", "LOCKOUT_ASSETS=" + assets.string());
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << "one line: " << bad.err;
    EXPECT_NE(bad.err.find(".play:2: "), std::string::npos) << "the script's line: " << bad.err;
    EXPECT_NE(bad.err.find(c.message), std::string::npos) << bad.err;
    fs::remove_all(assets);
  }
}

TEST(Play, ChineseSetsTheLanguageCode) {
  EXPECT_EQ(play("get language\n", "--lang zh").out, "language 2\n");
  EXPECT_EQ(play("get language\n").out, "language 1\n");
}

// --- the whole game through its shell (--shell) ---------------------------

// A room left half done in one run comes back in the next from the same
// store folder, and what each save kept is told.
TEST(PlayShell, TheStoreFolderKeepsARoomForTheNextRun) {
  fs::path store = fs::temp_directory_path() / ("lockout-play-shell-" + std::to_string(::getpid()));
  fs::remove_all(store);
  const std::string args = "--shell --store " + store.string();
  // Opening the room saves it with 0 presses; "next" counts as a press and so does goto3, which
  // makes 2. The script ends there with no command to save or leave.
  PlayRun first = play("press play\nwait 1\nnext\npress goto3\nget won\n", args);
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out,
            "game started\nwindow menu\nsound click_ui\nwindow levels\nlevel 1\nscene 0\ntips 3\n"
            "flush\nsaved last 1\nsaved room 1 presses 0\nbubble open\nbubble closed\nflush\n"
            "saved room 1 presses 1\nhit goto3\nscene 9\nbubble open\nflush\n"
            "saved room 1 presses 2\nwon\n");
  // The same press on play now leads back into the room at scene 9, where the first run stopped,
  // instead of scene 0.
  PlayRun next = play("press play\nget currentWindow\ninventory\n", args);
  EXPECT_EQ(next.status, 0) << next.err;
  EXPECT_NE(next.out.find("resumed 2 presses\nscene 9\n"), std::string::npos) << next.out;
  EXPECT_NE(next.out.find("currentWindow level\n"), std::string::npos) << next.out;
  fs::remove_all(store);
}

// Closing the game and starting it again keeps a store in memory too; back
// from the menu leaves the game, and nothing but a restart follows.
TEST(PlayShell, RestartStartsFromTheStoreAndLeavingEndsTheGame) {
  PlayRun r =
      play("press settings\npress chinese\nrestart\nget language\nescape\nrestart\nget language\n",
           "--shell");
  EXPECT_EQ(r.status, 0) << r.err;
  // The first restart closes the running game itself, so it prints both lines. After escape the
  // game is already closed, and the second restart prints only the start. Language 2 survives both
  // times.
  EXPECT_EQ(r.out,
            "game started\nwindow menu\nsound click_ui\nwindow settings\nflush\nsaved sound true\n"
            "sound click_ui\nflush\nsaved language 2\ngame closed\ngame started\nwindow menu\n"
            "language 2\ngame closed\ngame started\nwindow menu\nlanguage 2\n");
}

// Where a name is looked up depends on what is open: the menu window at first, then the scene and
// its overlay once play has opened a room.
TEST(PlayShell, CommandsThatCannotBeCarriedOutStopTheRun) {
  struct Case {
    std::string script;
    std::string message;
  } cases[] = {
      {"press nothing\n", ":1: the menu window has no \"nothing\""},
      {"state nothing\n", ":1: the menu window has no \"nothing\""},
      {"press play\npress nothing\n", ":2: no child \"nothing\" in scene1_1 or the overlay"},
      {"escape\npress play\n", ":2: the game is closed (restart starts it again)"},
      {"tap 5 x\n", ":1: bad y \"x\""},
      {"restart now\n", ":1: usage: restart"},
      {"inventory\n", ":1: no level is open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    PlayRun r = play(c.script, "--shell");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // The script itself succeeds here; the run fails because the game has been left and no picture
  // can be made for --png.
  PlayRun left = play("escape\n", "--shell --png x.png");
  EXPECT_EQ(left.status, 1);
  EXPECT_NE(left.err.find("nothing to draw"), std::string::npos) << left.err;
}

}  // namespace
