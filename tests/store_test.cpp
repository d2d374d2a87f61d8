// The persistent store: what is stored is never lost, by a crash, a corrupt
// or hostile file, a folder that cannot be written or a second game.
#include "display/Store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include "app/play/Script.h"
#include "display/FileStore.h"
#include "frame/Game.h"
#include "screens/RateBox.h"
#include "screens/Screen.h"
#include "screens/Shell.h"
#include "screens/UsageLog.h"

namespace lockout {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string. Binary mode keeps the bytes as they are,
// so two texts can be compared byte for byte.
std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces whatever the file held. The unnamed stream closes at the end of the statement, so the
// text is on disk before the next line opens a store on it.
void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// The files of the folder whose name begins with `prefix`.
std::vector<fs::path> filesLike(const fs::path& dir, const std::string& prefix) {
  std::vector<fs::path> out;
  // With an error code, a folder that is not there gives an empty walk and no exception, so "no
  // such file" and "no such folder" both come back as an empty list.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
  return out;
}

// Each test gets a folder named after its process and its own name, so tests running side by side
// never share one. The folder is cleared but not created: a store opened on a missing folder is a
// case of its own, and a test that plants files first has to create it.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("lockout-store-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed never reached TearDown; what it left under the same name would be read
    // as a stored game.
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // The store holds its folder for as long as it lives, so a test must let one go out of scope
  // before it opens the next. That is what the bare braces in the tests are for.
  Store open() {
    Store s(std::make_unique<FileStoreBackend>(dir));
    s.load();
    return s;
  }
  // A store whose write fails at `step` while `failing` is set.
  Store failingAt(FileStoreBackend::Step step, const bool& failing) {
    auto backend = std::make_unique<FileStoreBackend>(dir);
    // The hook is set before the backend moves into the store, since the test has no handle on it
    // afterwards. The flag is captured by reference: flipping it turns the failure on or off in a
    // store already open, and it must outlive that store.
    backend->failStep = [step, &failing](FileStoreBackend::Step at) {
      return failing && at == step;
    };
    Store s(std::move(backend));
    s.load();
    return s;
  }
  // What the next game reads, with none other holding the folder.
  nlohmann::json stored() { return open().data; }
  fs::path dir;
};

TEST_F(StoreTest, MissingFileStartsEmptyAndAFlushKeepsTheValues) {
  {
    Store s = open();
    EXPECT_TRUE(s.data.empty());
    s.data["rated"] = true;
    s.data["tipsNum"] = 4;
    ASSERT_TRUE(s.flush());
  }
  EXPECT_TRUE(filesLike(dir, "store.json.tmp").empty())
      << "the temporary file is renamed into place";
  // The first newline being the last byte means that there is no other before it.
  EXPECT_EQ(read(dir / "store.json").find('\n'), read(dir / "store.json").size() - 1)
      << "compact: one line";
  Store again = open();
  EXPECT_EQ(again.data["rated"], true);
  EXPECT_EQ(again.data["tipsNum"], 4);
}

TEST_F(StoreTest, FailedWriteKeepsWhatWasStored) {
  bool failing = false;
  {
    Store s = failingAt(FileStoreBackend::Step::Create, failing);
    s.data["tipsNum"] = 7;
    ASSERT_TRUE(s.flush());
    // The flag was off for the first flush, so 7 is on disk; from here each new write fails at its
    // first step while memory holds 8.
    failing = true;
    s.data["tipsNum"] = 8;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(s.flush());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("could not save"), std::string::npos);
    EXPECT_EQ(s.lastResult(), StoreResult::Failed);
  }
  EXPECT_EQ(stored()["tipsNum"], 7);
}

TEST_F(StoreTest, AFullDiskIsToldAsFull) {
  bool failing = true;
  Store s = failingAt(FileStoreBackend::Step::Write, failing);
  s.data["tipsNum"] = 8;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(s.flush());
  ::testing::internal::GetCapturedStderr();
  // Only the failing step differs from the test above: Create gives Failed, Write gives Full.
  EXPECT_EQ(s.lastResult(), StoreResult::Full);
}

TEST_F(StoreTest, FlushIntoAFileInPlaceOfTheFolderFailsCleanly) {
  // A plain file where the folder should be: nothing can be written, nothing crashes.
  fs::create_directories(dir.parent_path());
  // The stream creates a plain file at the very path the store will want as its folder.
  std::ofstream(dir) << "not a folder";
  Store s(std::make_unique<FileStoreBackend>(dir));
  s.load();
  s.data["rated"] = true;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(s.flush());
  // A change goes through the log and not through a whole write, so it has to refuse on its own
  // account.
  EXPECT_FALSE(
      s.change(nlohmann::json::parse(R"([{"op": "add", "path": "/tipsNum", "value": 1}])")));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("could not save"), std::string::npos);
  fs::remove(dir);
}

// Every step of a write or of an append fails in turn, or stops there as in
// a crash: the store read afterwards holds the old values or the new ones,
// whole.
TEST_F(StoreTest, ASaveStoppedAtAnyStepLeavesTheOldOrTheNewValues) {
  using Step = FileStoreBackend::Step;
  // The patch touches two places on purpose. The "-" appends to the list, so a whole change shows
  // as four wins together with 9 tips; three wins with 9 tips, or four with the old count, would
  // be half a change.
  const auto addWon =
      nlohmann::json::parse(R"([{"op": "add", "path": "/progress/won/-", "value": 4},
                                                {"op": "replace", "path": "/tipsNum", "value": 9}])");
  for (Step step : {Step::Create, Step::Write, Step::Sync, Step::Close, Step::Rename,
                    Step::SyncFolder, Step::Append, Step::SyncLog})
    for (bool crash : {false, true}) {
      // The last two steps belong to the log and are reached through change(); the other six
      // belong to writing the whole text and are reached through flush().
      const bool appending = step == Step::Append || step == Step::SyncLog;
      SCOPED_TRACE("step " + std::to_string(static_cast<int>(step)) +
                   (crash ? ", crash" : ", failure"));
      fs::remove_all(dir);
      {
        Store s = open();
        s.data = {{"tipsNum", 4}, {"progress", {{"won", {1, 2, 3}}}}};
        ASSERT_TRUE(s.flush());
        // A change already in the log stays, whatever befalls the next.
        if (appending) {
          ASSERT_TRUE(s.change(
              nlohmann::json::parse(R"([{"op": "replace", "path": "/tipsNum", "value": 5}])")));
        }
      }
      auto backend = std::make_unique<FileStoreBackend>(dir);
      // False lets a step go ahead and true makes it fail. The throw leaves the save in the
      // middle, so none of the handling for a failed step gets to run, much as when the process
      // dies there.
      backend->failStep = [&, step, crash](Step at) {
        if (at != step) return false;
        if (crash) throw std::runtime_error("the power went out");
        return true;
      };
      int before = 0;
      bool saved = false;
      std::string warning;
      {
        Store s(std::move(backend));
        s.load();
        // Read from the loaded store because it differs by case: 4 for a whole write, 5 for an
        // append, where the earlier change is played back from the log.
        before = s.data["tipsNum"];
        ::testing::internal::CaptureStderr();
        // Both ways of saving aim at the same new values, 9 tips and four wins, so the checks
        // below need not know which one ran.
        auto save = [&] {
          if (appending) return s.change(addWon);
          s.data = {{"tipsNum", 9}, {"progress", {{"won", {1, 2, 3, 4}}}}};
          return s.flush();
        };
        if (crash)
          EXPECT_THROW(save(), std::runtime_error);
        else
          saved = save();
        warning = ::testing::internal::GetCapturedStderr();
      }

      {
        ::testing::internal::CaptureStderr();
        Store after = open();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "nothing was set aside";
        // A lost key gives 0, which is neither the old nor the new count, so the next check fails
        // with the dump instead of throwing.
        int tips = after.data.value("tipsNum", 0);
        EXPECT_TRUE(tips == before || tips == 9) << after.data.dump();
        EXPECT_EQ(after.data["progress"]["won"].size(), tips == before ? 3u : 4u)
            << "old or new, never a mix";
        // Only the last step of each comes after the new text is in place.
        // A log line stopped before its sync may be there (here it is); one
        // whose sync failed is taken back; one that found the disk full is
        // saved by folding the store whole instead.
        const bool foldedWhole = step == Step::Append && !crash;
        // Checked in both directions, so a save that lands too early fails as well as one that is
        // lost. A failed Rename must leave 4, a crash in Append must leave 5, and a failed Append
        // must give 9.
        EXPECT_EQ(tips == 9,
                  step == Step::SyncFolder || (step == Step::SyncLog && crash) || foldedWhole);
        if (!crash) {
          // A failed SyncFolder still counts as saved, as the new text already has its final name
          // by then.
          EXPECT_EQ(saved, step == Step::SyncFolder || foldedWhole);
          // A failed Append warns even though the fold that follows it saves the values: the
          // warning tells of the step that failed, the result of the save as a whole.
          EXPECT_EQ(warning.find("could not save") != std::string::npos, step != Step::SyncFolder)
              << warning;
          EXPECT_TRUE(filesLike(dir, "store.json.tmp").empty())
              << "a failed write cleans up after itself";
        }
        // The next saves still work, a change after them too.
        after.data["tipsNum"] = 11;
        EXPECT_TRUE(after.flush());
        EXPECT_TRUE(after.change(
            nlohmann::json::parse(R"([{"op": "replace", "path": "/tipsNum", "value": 12}])")));
      }
      // The store above is closed by now, so this reads the flushed 11 with the logged change to
      // 12 played over it.
      EXPECT_EQ(stored()["tipsNum"], 12);
    }
}

// The log is folded into the whole text once it outgrows it; a fold stopped
// after the new text is in place never plays the old changes twice.
TEST_F(StoreTest, ChangesAreLoggedThenFoldedAndNeverPlayedTwice) {
  // The same value is added each time, so the length of the list counts how often a change was
  // played.
  const auto add =
      nlohmann::json::parse(R"([{"op": "add", "path": "/progress/won/-", "value": 1}])");
  std::string log;
  {
    Store s = open();
    s.data = {{"progress", {{"won", nlohmann::json::array()}}}};
    ASSERT_TRUE(s.flush());
    ASSERT_TRUE(s.change(add));
    ASSERT_TRUE(s.change(add));
    log = read(dir / "store.log");
    // One line for each change; two short ones are not yet enough to be folded.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
  }
  EXPECT_EQ(stored()["progress"]["won"].size(), 2u);
  {
    // As if the game stopped between putting the folded text in place and
    // emptying the log: the log's lines are older than the text.
    Store s = open();
    // Loading played both lines and this flush wrote them into the text, which now holds two wins.
    // With the old log put back, a load that could not tell its lines were older would count four.
    ASSERT_TRUE(s.flush());
    writeFile(dir / "store.log", log);
  }
  EXPECT_EQ(stored()["progress"]["won"].size(), 2u);
  // A line cut short by a crash is no change; those before it are.
  {
    Store s = open();
    ASSERT_TRUE(s.change(add));
    ASSERT_TRUE(s.change(add));
    log = read(dir / "store.log");
  }
  // Five bytes take the final newline and the end of the last change, so that line is no longer
  // whole. Two wins stored before, plus two changes, less the one cut, makes three.
  writeFile(dir / "store.log", log.substr(0, log.size() - 5));
  EXPECT_EQ(stored()["progress"]["won"].size(), 3u);
  // Many changes: the log never grows far past the store.
  {
    Store many = open();
    for (int i = 0; i < 1500; ++i) ASSERT_TRUE(many.change(add));
    // The log may reach 32 KiB or the size of the text, whichever is larger; the 200 bytes leave
    // room for the line that crosses that limit.
    EXPECT_LT(fs::file_size(dir / "store.log"),
              std::max<std::uintmax_t>(32 << 10, fs::file_size(dir / "store.json")) + 200);
  }
  // The 3 from before and 1500 more: the folds on the way neither dropped a change nor played one
  // twice.
  EXPECT_EQ(stored()["progress"]["won"].size(), 1503u);
}

TEST_F(StoreTest, AFolderThatCannotBeWrittenIsReportedOnceUntilASaveWorks) {
  bool failing = true;
  Store s = failingAt(FileStoreBackend::Step::Create, failing);
  ::testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) {
    s.data["tipsNum"] = i;
    EXPECT_FALSE(s.flush());
  }
  failing = false;
  EXPECT_TRUE(s.flush());
  failing = true;
  EXPECT_FALSE(s.flush());
  std::string warnings = ::testing::internal::GetCapturedStderr();
  // One line for the three failures in a row, and one for the failure after the save that worked,
  // since a success makes the next failure news again.
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 2) << warnings;
  EXPECT_EQ(s.data["tipsNum"], 2);
}

// --- any file in the store's place ---------------------------------------------

std::string nested(int depth) {
  // For example, nested(2) is "[[]]": well-formed at any depth, so the depth is the one thing
  // wrong with it.
  return std::string(depth, '[') + std::string(depth, ']');
}

// One case: what is in the folder when the game starts, what the player is
// told, and what must be kept.
struct Fixture {
  const char* name;
  // Called with the folder freshly made and empty, before the game starts.
  std::function<void(const fs::path& dir)> plant;
  const char* told;  // a part of the notice, in English; null: no notice
  // Called after the notice is closed and before a room is played, so it sees what was loaded and
  // nothing a new game added.
  std::function<void(Game&, Shell&)> kept;
  bool keptAside = true;  // the file is kept beside, byte for byte
};

// A fixed time, so how far off a stored due time lies does not depend on the day the test runs.
const std::int64_t kNow = 1'800'000'000'000;

// A game on the real assets whose store is the folder `dir`.
GameOptions onDisk(const fs::path& dir) {
  GameOptions o;
  o.assets = LOCKOUT_ASSET_DIR;
  // The options own the backend and cannot be copied, so each game needs its own call.
  o.store = std::make_unique<FileStoreBackend>(dir);
  o.wallClock = [] { return kNow; };
  return o;
}

class StoreFixtures : public StoreTest {
 protected:
  // Gives an empty string when no window is open or the top one is not a notice, which lets the
  // loop below compare it directly in the cases that expect none.
  std::string noticeOf(Game& game) {
    auto* notice = dynamic_cast<Screen*>(game.topWindow());
    if (!notice || notice->name() != "notice") return "";
    return *notice->part("message").text();
  }
};

TEST_F(StoreFixtures, EveryFileEndsWithTheGameStartedThePlayerToldAndNothingLostThatCanBeKept) {
  // The brackets all close, so the text is valid JSON; but code that calls itself once for each
  // level could run out of stack on it. The tips beside the deep value must survive its removal.
  const std::string deep100k = R"({"rated": false, "tipsNum": 5, "x": )" + nested(100000) + "}";
  const std::string deep10k = R"({"tipsNum": 5, "y": )" + nested(10000) + "}";
  auto text = [](std::string t) {
    return [t](const fs::path& d) { writeFile(d / "store.json", t); };
  };
  auto tips = [](int n) { return [n](Game& g, Shell&) { EXPECT_EQ(g.tipsNum, n); }; };
  std::vector<Fixture> cases = {
      {"nested 100,000 deep", text(deep100k), "nested far deeper", tips(5)},
      {"nested 10,000 deep", text(deep10k), "nested far deeper", tips(5)},
      {"won holds floats and strings",
       text(R"({"tipsNum": 6, "progress": {"won": [1.5, "2", 3]}})"), "wrong kind",
       [](Game& g, Shell& s) {
         // Bad entries go one by one: 1.5 and "2" are dropped, 3 stays, and the tips next to the
         // list are untouched.
         EXPECT_EQ(g.tipsNum, 6);
         EXPECT_TRUE(s.progress().won(3));
         EXPECT_EQ(s.progress().wonCount(), 1);
       }},
      {"won is not a list", text(R"({"tipsNum": 7, "progress": {"won": 5}})"), "wrong kind",
       tips(7)},
      {"two values of the wrong kind",
       text(R"({"tipsNum": -1, "rated": true, "progress": {"won": [1, "x"]}})"), "wrong kind",
       [](Game& g, Shell& s) {
         EXPECT_TRUE(g.rated);
         EXPECT_TRUE(s.progress().won(1));
       }},
      {"progress is not an object", text(R"({"tipsNum": 7, "progress": [1, 2]})"), "wrong kind",
       tips(7)},
      {"won beyond int", text(R"({"progress": {"won": [1, 4294967297]}})"), "out of range",
       [](Game&, Shell& s) {
         // 4294967297 is 2^32 + 1, which would turn into room 1 if it were cut to 32 bits. It has
         // to be refused before any such narrowing.
         EXPECT_TRUE(s.progress().won(1));
         EXPECT_EQ(s.progress().wonCount(), 1);
       }},
      {"level beyond int",
       text(R"({"progress": {"won": [1], "attempt": {"level": 4294967298, "inputs": []}}})"),
       "out of range", [](Game&, Shell& s) { EXPECT_TRUE(s.progress().won(1)); }},
      {"negative hint tiers",
       text(
           R"({"tipsNum": 3, "progress": {"rooms": {"1": {"inputs": [], "check": "", "hints": {"0": -5, "1": 1}}}}})"),
       "out of range",
       [](Game& g, Shell& s) {
         EXPECT_EQ(g.tipsNum, 3);
         // Only the tier of -5 is dropped; the room it was in and the tier beside it stay.
         EXPECT_EQ(s.progress().rooms.at(1).hints, (std::map<int, int>{{1, 1}}));
       }},
      {"tips beyond any count", text(R"({"tipsNum": 2147483647, "rated": true})"), "out of range",
       [](Game& g, Shell&) {
         // 2147483647 is the largest 32-bit int, so adding a single tip would overflow it. The
         // count falls back to the starting one, while the flag beside it is kept.
         EXPECT_EQ(g.tipsNum, Game::kStartingTips);
         EXPECT_TRUE(g.rated);
       }},
      {"4,000 rewards due",
       text(R"({"tipsNum": 2, "rewardsDue": [)" +
            [] {
              std::string s;
              for (int i = 0; i < 4000; ++i) s += (i ? "," : "") + std::to_string(i);
              return s;
            }() +
            "]}"),
       "out of range",
       [](Game& g, Shell&) {
         EXPECT_EQ(g.tipsNum, 2) << "not one tip for each";
         EXPECT_FALSE(g.mySO.data.contains("rewardsDue"));
       }},
      {"a reward due at the end of time",
       text(R"({"tipsNum": 2, "rewardsDue": [9223372036854775807]})"), nullptr,
       [](Game& g, Shell&) {
         // The due time is the largest 64-bit value, so the wait has to be shortened to one delay.
         // The tips go 2, 2, 3, 3: nothing at the first tick, one after the delay, and no second
         // one however long the game runs.
         g.clock().advance(1);
         EXPECT_EQ(g.tipsNum, 2) << "not given at once";
         g.clock().advance(RateBox::kRewardDelayMs);
         EXPECT_EQ(g.tipsNum, 3) << "given after one delay at most, once";
         g.clock().advance(1e9);
         EXPECT_EQ(g.tipsNum, 3);
       },
       false},
      {"cut short", text(R"({"tipsNum": 4, "progress": {"won": [1)"), "cut short",
       tips(Game::kStartingTips)},
      {"empty", text(""), "cut short", tips(Game::kStartingTips)},
      {"not UTF-8", text("{\"tipsNum\": 4, \"x\": \"\xff\xfe\"}"), "not text",
       tips(Game::kStartingTips)},
      {"not JSON", text("hello, this is no store"), "not a saved game", tips(Game::kStartingTips)},
      {"a number beyond any value", text(R"({"tipsNum": 4, "x": 1e309999999999})"),
       "not a saved game", tips(Game::kStartingTips)},
      {"another program's", text(R"({"editor.fontSize": 14, "theme": "dark"})"), "another program",
       tips(Game::kStartingTips)},
      {"a large unknown value",
       text(R"({"tipsNum": 8, "notes": ")" + std::string(100000, 'a') + "\"}"), "far larger",
       tips(8)},
      {"larger than any store",
       [](const fs::path& d) {
         // The padding alone is as large as the limit, so the text around it takes the file over.
         // Such a file is not searched for values: the 4 tips are not recovered.
         std::ofstream out(d / "store.json", std::ios::binary);
         out << R"({"tipsNum": 4, "pad": ")" << std::string(StoreBackend::kMostBytes, ' ') << "\"}";
       },
       "far larger", tips(Game::kStartingTips)},
      {"a pipe",
       [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "store.json").c_str(), 0600), 0); },
       "not a file", tips(Game::kStartingTips), false},
      {"a link to an endless device",
       [](const fs::path& d) { fs::create_symlink("/dev/zero", d / "store.json"); }, "not a file",
       tips(Game::kStartingTips), false},
      {"a press at no real point",
       text(
           R"({"tipsNum": 4, "progress": {"rooms": {"2": {"inputs": [["n", 1], ["p", 2, null, null]]}}}})"),
       "wrong kind",
       [](Game& g, Shell& s) {
         EXPECT_EQ(g.tipsNum, 4);
         // The press with null coordinates is dropped and the input before it stays, so one of two
         // is left.
         EXPECT_EQ(s.progress().rooms.at(2).inputs.size(), 1u);
       }},
  };
  for (const Fixture& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.plant(dir);
    // Only a regular file is read here: opening a pipe that nobody writes to would block, and
    // reading the endless device would never finish. symlink_status looks at the link itself, not
    // at what it points to.
    const std::string before =
        fs::is_regular_file(fs::symlink_status(dir / "store.json")) ? read(dir / "store.json") : "";
    ::testing::internal::CaptureStderr();
    {
      // The game lives in this inner block so that it lets go of the folder before the second
      // start below, which would otherwise find the store in use.
      Game game(onDisk(dir));
      Shell shell(game);
      shell.start();
      std::string told = noticeOf(game);
      if (c.told) {
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        auto kept = filesLike(dir, "store.json.corrupt-");
        ASSERT_FALSE(kept.empty());
        EXPECT_NE(told.find(kept.front().filename().string()), std::string::npos)
            << "names the file kept: " << told;
        if (c.keptAside) {
          EXPECT_EQ(read(kept.front()), before) << "kept whole";
        }
        // The notice lies over the menu and has to be closed before the menu is the current
        // window.
        game.removeWindow();
      } else {
        EXPECT_EQ(told, "");
      }
      EXPECT_EQ(game.currentWindow, "menu");
      c.kept(game, shell);
      // The game plays and saves as ever, in a store of its own size.
      shell.playLevel(1);
      EXPECT_EQ(game.currentWindow, "level");
      game.mySO.flush();
      // A pipe or a link must have been replaced by a real file, not written through; that is why
      // the link is not followed here either.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "store.json")));
      // A bad or oversized value must not be carried into the new text: the 100,000 letters of the
      // unknown value alone would break this limit.
      EXPECT_LT(fs::file_size(dir / "store.json"), 2000u);
    }
    ::testing::internal::GetCapturedStderr();
    // And the next start reads it without a word.
    Game again(onDisk(dir));
    EXPECT_FALSE(again.mySO.trouble.has_value());
  }
}

// What a start salvages from a store it had to keep aside is on the disk
// before anything else can happen: a game killed at once, before any save of
// its own, leaves it to the next start, which reads it without a word and
// keeps nothing more aside.
TEST_F(StoreFixtures, WhatIsSalvagedIsWrittenAtOnceAndKeptAsideOnlyOnce) {
  struct Case {
    const char* name;
    const char* text;
    std::function<void(Game&, Shell&)> kept;
  };
  const Case cases[] = {
      {"a value of the game's of the wrong kind", R"({"tipsNum": 7, "progress": [1, 2]})",
       [](Game& g, Shell&) { EXPECT_EQ(g.tipsNum, 7); }},
      {"won rooms written as fractions", R"({"progress": {"won": [1.0, 2.0]}, "tipsNum": 9})",
       [](Game& g, Shell& s) {
         EXPECT_EQ(g.tipsNum, 9);
         EXPECT_EQ(s.progress().wonCount(), 0);
       }},
      {"a sound room beside a refused one",
       R"({"tipsNum": 4, "sound": false, "progress": {"won": [1, "x"], "last": 2}})",
       [](Game& g, Shell& s) {
         EXPECT_EQ(g.tipsNum, 4);
         EXPECT_FALSE(g.soundOn);
         EXPECT_TRUE(s.progress().won(1));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    writeFile(dir / "store.json", c.text);
    ::testing::internal::CaptureStderr();
    for (int start = 0; start < 5; ++start) {
      // Each game ends as a killed one does: no save of its own on the way out.
      Game game(onDisk(dir));
      Shell shell(game);
      shell.start();
      EXPECT_EQ(!noticeOf(game).empty(), start == 0) << "told once, at the first start";
      c.kept(game, shell);
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(filesLike(dir, "store.json.corrupt-").size(), 1u);
  }
}

// The file cannot be moved aside (a rename that fails): it stays as it was,
// byte for byte, through every save the player makes, and is kept aside by
// the first save after the rename works again.
TEST_F(StoreFixtures, AStoreThatCannotBeKeptAsideIsNeverOverwritten) {
  const std::string text = R"({"tipsNum": 6, "progress": [1]})";
  fs::create_directories(dir);
  writeFile(dir / "store.json", text);
  bool failing = true;
  auto backend = std::make_unique<FileStoreBackend>(dir);
  backend->failStep = [&](FileStoreBackend::Step s) {
    return failing && s == FileStoreBackend::Step::SetAside;
  };
  GameOptions o = onDisk(dir);
  o.store = std::move(backend);
  ::testing::internal::CaptureStderr();
  {
    Game game(std::move(o));
    Shell shell(game);
    shell.start();
    std::string told = noticeOf(game);
    EXPECT_NE(told.find("left where it is"), std::string::npos) << told;
    EXPECT_NE(told.find("nothing is saved over it"), std::string::npos) << told;
    game.removeWindow();
    EXPECT_EQ(game.tipsNum, 6);
    shell.setSound(false);
    EXPECT_FALSE(game.mySO.flush());
    EXPECT_EQ(game.mySO.lastResult(), StoreResult::Held);
    EXPECT_EQ(game.currentWindow, "menu") << "not told again at each save";
    EXPECT_EQ(read(dir / "store.json"), text);
    EXPECT_TRUE(filesLike(dir, "store.json.corrupt-").empty());

    failing = false;
    shell.setSound(true);
  }
  ::testing::internal::GetCapturedStderr();
  auto kept = filesLike(dir, "store.json.corrupt-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(read(kept.front()), text);
  Game again(onDisk(dir));
  EXPECT_FALSE(again.mySO.trouble.has_value());
  EXPECT_EQ(again.tipsNum, 6);
  EXPECT_EQ(again.mySO.data["sound"], true);
}

// Whatever is planted in the folder beside the store, the game starts at
// once, writes nothing through it, and either saves or says why it cannot.
TEST_F(StoreFixtures, NoFileOfTheFolderRedirectsOrHoldsUpTheGame) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> plant;
    const char* told;  // a part of the notice at start, or null
    bool saves;
  };
  auto link = [](const char* name) {
    return [name](const fs::path& d) { fs::create_symlink(d / "victim", d / name); };
  };
  auto pipe = [](const char* name) {
    return [name](const fs::path& d) { ASSERT_EQ(::mkfifo((d / name).c_str(), 0600), 0); };
  };
  const Case cases[] = {
      {"a link at the log", link("store.log"), "latest moves", true},
      {"a pipe at the log", pipe("store.log"), "latest moves", true},
      {"a folder at the log", [](const fs::path& d) { fs::create_directory(d / "store.log"); },
       "latest moves", true},
      {"a link at the usage log", link("usage.log"), nullptr, true},
      {"a pipe at the usage log", pipe("usage.log"), nullptr, true},
      {"a folder at the lock", [](const fs::path& d) { fs::create_directory(d / "store.lock"); },
       "store.lock", false},
      {"a link at the lock", link("store.lock"), "store.lock", false},
      {"a pipe at the lock", pipe("store.lock"), "store.lock", false},
  };
  const std::string stored = R"({"tipsNum": 5, "progress": {"won": [1]}})";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    writeFile(dir / "victim", "precious");
    writeFile(dir / "store.json", stored);
    c.plant(dir);
    ::testing::internal::CaptureStderr();
    {
      Game game(onDisk(dir));
      Shell shell(game, std::make_unique<LocalUsageLog>(dir / "usage.log"));
      shell.start();
      std::string told = noticeOf(game);
      if (c.told)
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
      else
        EXPECT_EQ(told, "");
      EXPECT_EQ(game.tipsNum, 5) << "the store itself is read";
      while (game.currentWindow == "notice") game.removeWindow();
      shell.playLevel(1);
      shell.leaveLevel();
      shell.setSound(false);
      EXPECT_EQ(game.mySO.lastResult() == StoreResult::Ok, c.saves);
      if (!c.saves) {
        EXPECT_EQ(game.mySO.lastResult(), StoreResult::NoLock);
      }
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(read(dir / "victim"), "precious");
    Game again(onDisk(dir));
    EXPECT_EQ(again.mySO.data.value("sound", true), !c.saves) << "saved, or left as it was";
    EXPECT_EQ(again.tipsNum, 5);
    if (!c.saves) {
      EXPECT_EQ(read(dir / "store.json"), stored);
    }
  }
}

// The log's changes are the game's own kinds (add, remove, replace), and
// replaying them is bounded as reading the store is: what a log may build is
// refused past the store's size, depth and a budget of work, the player is
// told, and the store keeps the changes before the refused one.
TEST_F(StoreTest, ALogThatBuildsWhatNoGameWritesIsRefusedAndTheSoundPartKept) {
  auto line = [](const std::string& ops) { return R"({"g": 1, "p": [)" + ops + "]}\n"; };
  auto repeat = [](int n, const std::function<std::string(int)>& one) {
    std::string s;
    for (int i = 0; i < n; ++i) s += one(i);
    return s;
  };
  const std::string tips6 = line(R"({"op": "replace", "path": "/tipsNum", "value": 6})");
  struct Case {
    const char* name;
    std::string log;
    std::optional<StoreProblem> refused;
    int tips;
  };
  const Case cases[] = {
      {"the game's own changes", tips6 + line(R"({"op": "add", "path": "/x/-", "value": 1})"),
       std::nullopt, 6},
      {"forty copies, each doubling the store",
       tips6 +
           repeat(40, [&](int) { return line(R"({"op": "copy", "from": "/x", "path": "/x/-"})"); }),
       StoreProblem::BadLog, 6},
      {"a move", tips6 + line(R"({"op": "move", "from": "/x", "path": "/y"})"),
       StoreProblem::BadLog, 6},
      {"a line applied halfway",
       tips6 + line(R"({"op": "replace", "path": "/tipsNum", "value": 7}, )"
                    R"({"op": "remove", "path": "/nothing"})"),
       StoreProblem::BadLog, 6},
      {"adds nesting one deeper each",
       tips6 + repeat(40,
                      [&](int i) {
                        std::string path = "/x";
                        for (int k = 0; k < i; ++k) path += "/0";
                        return line(R"({"op": "add", "path": ")" + path + R"(/0", "value": []})");
                      }),
       StoreProblem::TooDeep, 6},
      {"a store built far larger than any",
       tips6 + repeat(3,
                      [&](int i) {
                        return line(R"({"op": "add", "path": "/big)" + std::to_string(i) +
                                    R"(", "value": ")" + std::string(1800 << 10, 'a') + "\"}");
                      }),
       StoreProblem::TooLarge, 6},
      {"thousands of adds at the front of a list",
       tips6 + repeat(300,
                      [&](int) {
                        return line(repeat(100, [](int k) {
                          return std::string(k ? "," : "") +
                                 R"({"op": "add", "path": "/x/0", "value": 0})";
                        }));
                      }),
       StoreProblem::BadLog, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    writeFile(dir / "store.json", R"({"tipsNum": 5, "x": [0], "log": 1})");
    writeFile(dir / "store.log", c.log);
    nlohmann::json kept;
    {
      ::testing::internal::CaptureStderr();
      Store s = open();
      ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(s.data["tipsNum"], c.tips);
      if (c.refused) {
        ASSERT_TRUE(s.trouble.has_value());
        EXPECT_EQ(s.trouble->problem, *c.refused);
        ASSERT_TRUE(s.trouble->keptAs.has_value());
        EXPECT_EQ(read(*s.trouble->keptAs + ".log"), c.log) << "the log is kept whole";
      } else {
        EXPECT_FALSE(s.trouble.has_value());
      }
      kept = s.data;
    }
    // What was kept is on the disk, and the next start reads it as it is.
    Store next = open();
    EXPECT_FALSE(next.trouble.has_value());
    EXPECT_EQ(next.data, kept);
  }
}

// The steps of every save in the order the disk needs them: a text is synced
// before it is renamed into place, and the rename before the save is told
// done; a logged line is synced before its change is, and a new log's folder
// too. (Without this, a crash just after a save could leave an empty store.)
TEST_F(StoreTest, EverySaveReachesTheDiskBeforeItIsToldDone) {
  using Step = FileStoreBackend::Step;
  std::vector<std::pair<Step, std::string>> steps;
  auto backend = std::make_unique<FileStoreBackend>(dir);
  backend->onStep = [&](Step s, const fs::path& on) { steps.emplace_back(s, on.filename()); };
  Store s(std::move(backend));
  s.load();
  // Each save's steps, from its first to its end.
  auto save = [&](const std::function<bool()>& run) {
    steps.clear();
    EXPECT_TRUE(run());
    return steps;
  };
  auto at = [](const auto& done, Step step, const std::string& file = "") {
    for (std::size_t i = 0; i < done.size(); ++i)
      if (done[i].first == step && (file.empty() || done[i].second == file)) return int(i);
    return -1;
  };
  const auto change = nlohmann::json::parse(R"([{"op": "add", "path": "/tipsNum", "value": 2}])");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    s.data["tipsNum"] = round;
    auto flushed = save([&] { return s.flush(); });
    int rename = at(flushed, Step::Rename);
    ASSERT_GE(rename, 0);
    const std::string tmp = flushed[rename].second;
    int write = at(flushed, Step::Write, tmp), sync = at(flushed, Step::Sync, tmp);
    EXPECT_TRUE(write >= 0 && sync > write && rename > sync) << "written, synced, renamed";
    EXPECT_GT(at(flushed, Step::SyncFolder), rename) << "the rename is on the disk";
    EXPECT_GT(at(flushed, Step::ClearLog), rename) << "the log is cleared only after";

    auto logged = save([&] { return s.change(change); });
    int append = at(logged, Step::Append), synced = at(logged, Step::SyncLog);
    EXPECT_TRUE(append >= 0 && synced > append) << "the line is synced";
    if (round == 0) {
      EXPECT_GT(at(logged, Step::SyncFolder), at(logged, Step::OpenLog))
          << "the new log's name is on the disk";
    }
  }
}

TEST_F(StoreTest, APlantedLinkAtATemporaryNameIsNeverWrittenThrough) {
  fs::create_directories(dir);
  const fs::path victim = dir / "victim";
  writeFile(victim, "precious");
  for (const char* name : {"store.json.tmp", "store.json.tmp-1", "store.log.tmp"})
    fs::create_symlink(victim, dir / name);
  // The store runs in this same process, so this is the name that a process id and a counter
  // starting at 1 would give.
  fs::create_symlink(victim, dir / ("store.json.tmp-" + std::to_string(::getpid()) + "-1"));
  {
    Store s = open();
    s.data["tipsNum"] = 3;
    ASSERT_TRUE(s.flush());
    ASSERT_TRUE(
        s.change(nlohmann::json::parse(R"([{"op": "replace", "path": "/tipsNum", "value": 4}])")));
  }
  EXPECT_EQ(read(victim), "precious");
  EXPECT_EQ(stored()["tipsNum"], 4);
}

// The link is moved out of the way with the store it came with, and the
// changes go to a log of the game's own.
TEST_F(StoreTest, APlantedLinkInPlaceOfTheLogIsNotFollowed) {
  fs::create_directories(dir);
  writeFile(dir / "victim", "precious");
  fs::create_symlink(dir / "victim", dir / "store.log");
  {
    ::testing::internal::CaptureStderr();
    Store s = open();
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(
        s.change(nlohmann::json::parse(R"([{"op": "add", "path": "/tipsNum", "value": 4}])")));
    EXPECT_TRUE(s.flush());
  }
  EXPECT_EQ(read(dir / "victim"), "precious");
  EXPECT_FALSE(fs::is_symlink(dir / "store.log"));
  EXPECT_EQ(stored()["tipsNum"], 4);
}

// Two games on one folder: the first owns it; the second is told, reads what
// the first saved and saves nothing over it.
TEST_F(StoreTest, TwoWritersAtOnceNeverLoseEachOthersSaves) {
  {
    Store first = open();
    first.data = {{"tipsNum", 1}};
    ASSERT_TRUE(first.flush());
    ::testing::internal::CaptureStderr();
    Store second = open();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("in use"), std::string::npos);
    EXPECT_TRUE(second.inUse());
    EXPECT_EQ(second.data["tipsNum"], 1) << "it reads what the first saved";
    std::atomic<bool> go{false};
    // The two bases keep the writers apart: a stored value in the 5000s could only come from the
    // second store. Its refused saves are not checked in the loop but by its last result. Each
    // thread uses its own store, so the folder is all they share.
    auto writer = [&](Store& s, int base) {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < 200; ++i) {
        s.data["tipsNum"] = base + i;
        s.flush();
        s.change(nlohmann::json::parse(R"([{"op": "replace", "path": "/tipsNum", "value": )" +
                                       std::to_string(base + i) + "}]"));
      }
    };
    // Both threads wait for the flag, so neither is done with its loop before the other has
    // started.
    std::thread a(writer, std::ref(first), 1000), b(writer, std::ref(second), 5000);
    go = true;
    a.join();
    b.join();
    EXPECT_EQ(second.lastResult(), StoreResult::InUse);
    EXPECT_EQ(first.lastResult(), StoreResult::Ok);
  }
  // The first writer's last value is 1000 + 199.
  EXPECT_EQ(open().data["tipsNum"], 1199) << "the first game's last save, whole";
  EXPECT_TRUE(filesLike(dir, "store.json.tmp").empty());
}

// Two whole games started at once on one folder, each winning a room: one
// owns the store, the other is told in the game; the owner's win is kept.
TEST_F(StoreTest, TwoGamesStartedAtOnceOneSavesTheOtherSaysSo) {
  std::atomic<int> told{0}, owners{0};
  // The games have to overlap: one started after the other had closed would own the folder as
  // well, and there would be two owners and nobody told.
  std::atomic<bool> go{false};
  std::atomic<int> ownerWon{0};
  auto play = [&](int) {
    while (!go) std::this_thread::yield();
    Game game(onDisk(dir));
    Shell shell(game);
    shell.start();
    bool inUse = game.mySO.inUse();
    if (inUse) {
      EXPECT_EQ(game.currentWindow, "notice");
      game.removeWindow();
      ++told;
    } else {
      ++owners;
    }
    shell.playLevel(1);
    std::ifstream walkthrough(std::string(LOCKOUT_TESTS) + "/levels/level1.play");
    std::string line, rest;
    // The first two lines of the walkthrough are read and dropped; the runner gets the text from
    // the third line on, for the room opened just above.
    std::getline(walkthrough, line);
    std::getline(walkthrough, line);
    for (std::string l; std::getline(walkthrough, l);) rest += l + "\n";
    std::ostringstream trace;
    ScriptRunner runner(game, trace);
    std::istringstream in(rest);
    runner.runAll(in, "level1");
    // The win window comes up only after this beat. It runs on the game's own clock, so moving
    // that clock on takes no real time.
    game.clock().advance(Shell::kWinBeatMs);
    EXPECT_EQ(game.currentWindow, "win");
    if (!inUse) ownerWon = 1;
  };
  ::testing::internal::CaptureStderr();
  std::thread a(play, 0), b(play, 1);
  go = true;
  a.join();
  b.join();
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(owners, 1);
  EXPECT_EQ(told, 1);
  // Both threads have ended and their games with them, so the folder is free and this game reads
  // what the owner left on disk.
  Game after(onDisk(dir));
  Shell shell(after);
  shell.start();
  EXPECT_TRUE(shell.progress().won(1));
}

TEST_F(StoreTest, TheUsageLogIsCapped) {
  fs::create_directories(dir);
  LocalUsageLog usage(dir / "usage.log");
  const std::string detail(100, 'x');
  // The details alone come to 600,000 bytes, written through one log object.
  for (int i = 0; i < 6000; ++i) usage.report("level", detail);
  EXPECT_LE(fs::file_size(dir / "usage.log"), LocalUsageLog::kMostBytes + 200);
  EXPECT_LE(fs::file_size(dir / "usage.log.1"), LocalUsageLog::kMostBytes + 200);
  // The prefix matches any further numbered file too, so two means the current log and one older
  // one, with anything before that gone.
  EXPECT_EQ(filesLike(dir, "usage.log").size(), 2u);
}

TEST(Clock, ADelayTooLongForTheClockWaitsForEver) {
  Clock clock;
  int fired = 0;
  // Moves the clock off zero first, so the long delays are added to a time that has already begun.
  clock.advance(5);
  for (double ms : {9.3e18, std::numeric_limits<double>::infinity()})
    clock.callLater(ms, [&] { ++fired; });
  // NaN compares false with every number, so a plain check for "too long" lets it through; it has
  // to count as a delay of zero and fire at the next advance, even one of 0.
  clock.callLater(std::nan(""), [&] { ++fired; });
  clock.advance(0);
  EXPECT_EQ(fired, 1) << "no number is no delay";
  // A very long advance still does not reach the two endless delays: 9.3e18 lies just beyond the
  // largest signed 64-bit value, about 9.22e18, and must not wrap round to a time already past.
  clock.advance(1e15);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace lockout
