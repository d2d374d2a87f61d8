// The persistent store: what is stored is never lost, by a crash, a corrupt
// file or a folder that cannot be written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "display/FileStore.h"
#include "display/Store.h"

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

}  // namespace
}  // namespace lockout
