/*
 * Writes real files in a temporary folder and checks what is on disk afterwards: the content under
 * the final name, and that no temporary file stays beside it. The cases cover both policies for an
 * existing file and a write made to fail through the fault disk.
 */
#include "platform/foundation/atomic_file.h"

#include "platform/foundation/log.h"
#include "platform/foundation/testing/fault_settings_disk.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace platform::foundation {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
  // The process id keeps test runs side by side apart, and clearing the folder first drops what an
  // ended run with the same id left, since the tests count files.
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("velmora-atomic-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path file() const { return folder_ / "export.quorin"; }
  static std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::size_t filesInFolder() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }

  fs::path folder_;
};

TEST_F(AtomicFileTest, ReplacesOrKeepsAFileOfTheSameNameAsAsked) {
  struct Case {
    bool existsBefore;
    ExistingFile existing;
    bool written;
    std::string contentAfter;
  };
  const std::vector<Case> cases = {
      {false, ExistingFile::replace, true, "new"},
      {false, ExistingFile::keep, true, "new"},
      {true, ExistingFile::replace, true, "new"},
      {true, ExistingFile::keep, false, "old"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.existsBefore << " " << static_cast<int>(c.existing));
    // The cases share one file name, so the result of the case before must go first.
    fs::remove(file());
    if (c.existsBefore) std::ofstream(file(), std::ios::binary) << "old";
    LogCapture log;
    // Cleared so that an EEXIST found below was set by this write.
    errno = 0;
    EXPECT_EQ(writeFileAtomically(file(), "new", c.existing), c.written);
    if (!c.written) {
      EXPECT_EQ(errno, EEXIST);
    }
    EXPECT_EQ(contentsOf(file()), c.contentAfter);
    EXPECT_EQ(filesInFolder(), 1u) << "no temporary file is left";
  }
}

TEST_F(AtomicFileTest, AFailedWriteLeavesNothingAndNoNewFile) {
  testing::FaultSettingsDisk disk;
  disk.failWrite(1, false);
  LogCapture log;
  EXPECT_FALSE(writeFileAtomically(file(), "new", ExistingFile::keep));
  EXPECT_FALSE(fs::exists(file()));
  // Zero also shows that the temporary file was removed.
  EXPECT_EQ(filesInFolder(), 0u);
}

} // namespace
} // namespace platform::foundation
