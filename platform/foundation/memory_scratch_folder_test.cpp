#include "platform/foundation/memory_scratch_folder.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform::foundation {
namespace {

namespace fs = std::filesystem;

// Read from the mount table rather than asked of the file system, as the code under test does.
bool mountedInMemory(const std::string& folder) {
  std::ifstream mounts("/proc/self/mounts");
  std::string line;
  while (std::getline(mounts, line)) {
    std::istringstream fields(line);
    std::string device, mountPoint, type;
    fields >> device >> mountPoint >> type;
    if (mountPoint == folder && type == "tmpfs") return true;
  }
  return false;
}

// Takes TMPDIR away for one test and puts it back.
class WithoutTemporaryFolder : public ::testing::Test {
protected:
  void SetUp() override {
    if (const char* value = std::getenv("TMPDIR")) saved_ = value;
    ::unsetenv("TMPDIR");
  }
  void TearDown() override {
    if (saved_) {
      ::setenv("TMPDIR", saved_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }

private:
  std::optional<std::string> saved_;
};

TEST(MemoryFolderWithRoom, IsTheFirstMemoryFolderWithTheRoomAsked) {
  if (!mountedInMemory("/dev/shm")) GTEST_SKIP() << "no memory file system at /dev/shm";
  constexpr std::uintmax_t kMore = std::uintmax_t{1} << 62;
  struct Case {
    const char* name;
    std::vector<fs::path> candidates;
    std::uintmax_t bytes;
    std::optional<fs::path> expected;
  };
  const std::vector<Case> cases{
      {"none given", {}, 0, std::nullopt},
      {"a folder that is not there", {"/velmora-no-such-folder"}, 0, std::nullopt},
      {"a folder on another kind of file system", {"/proc"}, 0, std::nullopt},
      {"a memory folder with room", {"/dev/shm"}, 1, fs::path("/dev/shm")},
      {"a memory folder smaller than asked", {"/dev/shm"}, kMore, std::nullopt},
      {"after folders that are not memory",
       {"/velmora-no-such-folder", "/proc", "/dev/shm"},
       1,
       fs::path("/dev/shm")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(memoryFolderWithRoom(c.candidates, c.bytes), c.expected) << c.name;
}

TEST_F(WithoutTemporaryFolder, ARunsScratchFolderIsItsOwnInMemoryAndGoesWithIt) {
  const auto memory = memoryFolderWithRoom(memoryFolderCandidates(), MemoryScratchFolder::kRoom);
  if (!memory) GTEST_SKIP() << "no memory folder with room";
  fs::path made;
  {
    const MemoryScratchFolder scratch;
    ASSERT_TRUE(scratch.path());
    made = *scratch.path();
    EXPECT_EQ(made.parent_path(), *memory);
    EXPECT_TRUE(fs::is_directory(made));
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all);
    ASSERT_NE(std::getenv("TMPDIR"), nullptr);
    EXPECT_EQ(fs::temp_directory_path(), made);
    std::ofstream(made / "store.sqlite") << "a scratch store";
    const MemoryScratchFolder second;
    EXPECT_FALSE(second.path()) << "a second one would replace the folder the first named";
  }
  EXPECT_FALSE(fs::exists(made));
  EXPECT_EQ(std::getenv("TMPDIR"), nullptr);
}

TEST_F(WithoutTemporaryFolder, AFolderTheUserNamedIsKept) {
  ::setenv("TMPDIR", "/velmora-users-own-temporary-folder", 1);
  const MemoryScratchFolder scratch;
  EXPECT_FALSE(scratch.path());
  EXPECT_STREQ(std::getenv("TMPDIR"), "/velmora-users-own-temporary-folder");
}

} // namespace
} // namespace platform::foundation
