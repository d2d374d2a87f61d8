// The persistent store: what is stored is never lost, by a crash, a corrupt
// file or a folder that cannot be written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "display/FileStore.h"
#include "display/Store.h"
#include "frame/Game.h"

namespace lockout {
namespace {

namespace fs = std::filesystem;

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("lockout-store-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  Store open() {
    Store s(std::make_unique<FileStoreBackend>(dir));
    s.load();
    return s;
  }
  std::string read(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path dir;
};

TEST_F(StoreTest, MissingFileStartsEmptyAndAFlushKeepsTheValues) {
  Store s = open();
  EXPECT_TRUE(s.data.empty());
  s.data["rated"] = true;
  s.data["tipsNum"] = 4;
  ASSERT_TRUE(s.flush());
  EXPECT_FALSE(fs::exists(dir / "store.json.tmp")) << "the temporary file is renamed into place";
  Store again = open();
  EXPECT_EQ(again.data["rated"], true);
  EXPECT_EQ(again.data["tipsNum"], 4);
}

TEST_F(StoreTest, CorruptFileIsSetAsideAndDefaultsAreUsed) {
  fs::create_directories(dir);
  std::ofstream(dir / "store.json") << "{\"tipsNum\": 4,";  // cut off mid-write by someone else
  ::testing::internal::CaptureStderr();
  Store s = open();
  std::string warning = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(s.data.empty());
  EXPECT_NE(warning.find("warning"), std::string::npos);
  EXPECT_NE(warning.find("store.json"), std::string::npos);
  int kept = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("store.json.corrupt-", 0) == 0) {
      ++kept;
      EXPECT_EQ(read(e.path()), "{\"tipsNum\": 4,") << "the old bytes are kept, not lost";
    }
  EXPECT_EQ(kept, 1);
}

TEST_F(StoreTest, FailedWriteKeepsWhatWasStored) {
  Store s = open();
  s.data["tipsNum"] = 7;
  ASSERT_TRUE(s.flush());
  // A folder where the temporary file goes: the write fails, even for root.
  fs::create_directories(dir / "store.json.tmp");
  s.data["tipsNum"] = 8;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(s.flush());
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("could not save"), std::string::npos);
  EXPECT_EQ(open().data["tipsNum"], 7);
}

TEST_F(StoreTest, FlushIntoAFileInPlaceOfTheFolderFailsCleanly) {
  // A plain file where the folder should be: nothing can be written, nothing crashes.
  fs::create_directories(dir.parent_path());
  std::ofstream(dir) << "not a folder";
  Store s(std::make_unique<FileStoreBackend>(dir));
  s.load();
  s.data["rated"] = true;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(s.flush());
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("could not save"), std::string::npos);
  fs::remove(dir);
}

// Every step of a write fails in turn, or the write stops there as in a crash:
// the file read afterwards holds the old values or the new ones, whole.
TEST_F(StoreTest, AWriteStoppedAtAnyStepLeavesTheOldOrTheNewValues) {
  using Step = FileStoreBackend::Step;
  for (Step step :
       {Step::Create, Step::Write, Step::Sync, Step::Close, Step::Rename, Step::SyncFolder})
    for (bool crash : {false, true}) {
      SCOPED_TRACE("step " + std::to_string(static_cast<int>(step)) +
                   (crash ? ", crash" : ", failure"));
      fs::remove_all(dir);
      {
        Store s = open();
        s.data = {{"tipsNum", 4}, {"progress", {{"won", {1, 2, 3}}}}};
        ASSERT_TRUE(s.flush());
      }
      auto backend = std::make_unique<FileStoreBackend>(dir);
      backend->failStep = [&, step, crash](Step at) {
        if (at != step) return false;
        if (crash) throw std::runtime_error("the power went out");
        return true;
      };
      Store s(std::move(backend));
      s.load();
      s.data = {{"tipsNum", 9}, {"progress", {{"won", {1, 2, 3, 4, 5, 6, 7}}}}};
      ::testing::internal::CaptureStderr();
      bool written = false;
      if (crash)
        EXPECT_THROW(s.flush(), std::runtime_error);
      else
        written = s.flush();
      std::string warning = ::testing::internal::GetCapturedStderr();

      ::testing::internal::CaptureStderr();
      Store after = open();
      EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "nothing was set aside";
      int tips = after.data.value("tipsNum", 0);
      EXPECT_TRUE(tips == 4 || tips == 9) << after.data.dump();
      EXPECT_EQ(after.data["progress"]["won"].size(), tips == 4 ? 3u : 7u)
          << "old or new, never a mix";
      // Only the last step comes after the new text is in place.
      EXPECT_EQ(tips == 9, step == Step::SyncFolder);
      if (!crash) {
        EXPECT_EQ(written, step == Step::SyncFolder);
        EXPECT_EQ(warning.find("could not save") != std::string::npos, !written) << warning;
        EXPECT_FALSE(fs::exists(dir / "store.json.tmp")) << "a failed write cleans up after itself";
      }
      // A crash may leave the temporary file behind; the next save still works.
      Store again = open();
      again.data["tipsNum"] = 11;
      EXPECT_TRUE(again.flush());
      EXPECT_EQ(open().data["tipsNum"], 11);
    }
}

TEST_F(StoreTest, TruncatedAndForeignFilesAreSetAsideAndTheGameStartsFromDefaults) {
  const std::string ours = "{\n  \"rated\": true,\n  \"tipsNum\": 6\n}\n";
  std::vector<std::string> bad = {"", "\x89PNG\r\n\x1a\n\0\0", "[1, 2, 3]", "\"tipsNum\"",
                                  "{\"editor.fontSize\": 14, \"theme\": \"dark\"}"};
  // Cut off anywhere before its closing brace.
  for (size_t cut = 1; cut < ours.rfind('}'); ++cut) bad.push_back(ours.substr(0, cut));
  for (const std::string& text : bad) {
    SCOPED_TRACE(text);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "store.json", std::ios::binary) << text;
    ::testing::internal::CaptureStderr();
    {
      GameOptions o;
      o.store = std::make_unique<FileStoreBackend>(dir);
      Game game(std::move(o));
      EXPECT_FALSE(game.rated);
      EXPECT_EQ(game.tipsNum, Game::kStartingTips);
    }
    std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(warning.find("could not be read"), std::string::npos);
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << "one line: " << warning;
    EXPECT_FALSE(fs::exists(dir / "store.json"));
    int kept = 0;
    for (const auto& e : fs::directory_iterator(dir)) kept += read(e.path()) == text;
    EXPECT_EQ(kept, 1) << "the file is moved aside whole";
  }
  // The whole file, and an empty store, are read as they are.
  for (const std::string& text : {ours, std::string("{}")}) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "store.json") << text;
    ::testing::internal::CaptureStderr();
    Store s(std::make_unique<FileStoreBackend>(dir));
    s.keys = {"rated", "tipsNum"};
    s.load();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(s.data, nlohmann::json::parse(text));
  }
}

TEST_F(StoreTest, AFolderThatCannotBeWrittenIsReportedOnceUntilASaveWorks) {
  Store s = open();
  fs::create_directories(dir / "store.json.tmp");  // the write fails, even for root
  ::testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) {
    s.data["tipsNum"] = i;
    EXPECT_FALSE(s.flush());
  }
  fs::remove_all(dir / "store.json.tmp");
  EXPECT_TRUE(s.flush());
  fs::create_directories(dir / "store.json.tmp");
  EXPECT_FALSE(s.flush());
  std::string warnings = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 2) << warnings;
  EXPECT_EQ(open().data["tipsNum"], 2);
}

}  // namespace
}  // namespace lockout
