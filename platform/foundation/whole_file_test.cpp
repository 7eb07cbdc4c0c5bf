#include "platform/foundation/whole_file.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::foundation {
namespace {

namespace fs = std::filesystem;

class WholeFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("velmora-whole-file-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

// Every way a file can fail to be read whole gives a sentence naming it, and none waits or reads
// past the bound: a FIFO with no writer, a device that never ends, a file that fails to read.
TEST_F(WholeFileTest, OnlyRegularFilesWithinTheBoundAreRead) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::string expected; // the bytes, or the error after the quoted name
    bool read;
  };
  const std::vector<Case> cases = {
      {"Notes.json", [](const fs::path& path) { std::ofstream(path) << "{\"a\": 1}"; }, "{\"a\": 1}", true},
      {"Empty.json", [](const fs::path& path) { std::ofstream{path}; }, "", true},
      {"AtTheBound.json", [](const fs::path& path) { std::ofstream(path) << std::string(64, 'x'); },
       std::string(64, 'x'), true},
      {"PastTheBound.json", [](const fs::path& path) { std::ofstream(path) << std::string(65, 'x'); },
       " is larger than 64 bytes, more than it may hold.", false},
      {"Gone.json", [](const fs::path&) {}, " could not be read: No such file or directory.", false},
      {"Folder.json", [](const fs::path& path) { fs::create_directory(path); }, " is a folder, not a file.",
       false},
      {"Pipe.json", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
       " is not a file.", false},
      {"Zeros.json", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }, " is not a file.",
       false},
      // The kernel refuses to read a process's memory at address 0: a read that fails.
      {"Failing.json", [](const fs::path& path) { fs::create_symlink("/proc/self/mem", path); },
       " could not be read: Input/output error.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = folder_ / c.name;
    c.make(path);
    std::future<Expected<std::string>> reading =
        std::async(std::launch::async, [&] { return readWholeFile(path, 64, ", more than it may hold"); });
    // A minute is far beyond any read here: a read still going waits for a writer that never comes.
    if (reading.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
      ADD_FAILURE() << "the read waits";
      const int writer = ::open(path.c_str(), O_WRONLY); // lets a read of the pipe end
      if (writer >= 0) ::close(writer);
    }
    const Expected<std::string> bytes = reading.get();
    ASSERT_EQ(bytes.ok(), c.read) << (bytes ? *bytes : bytes.error().message);
    if (c.read)
      EXPECT_EQ(*bytes, c.expected);
    else
      EXPECT_EQ(bytes.error().message, "\"" + std::string(c.name) + "\"" + c.expected);
  }
}

TEST_F(WholeFileTest, ANameThatIsNotUtf8IsShownWithReplacementCharacters) {
  const fs::path path = folder_ / "Gob\xFFlins.quorin";
  std::ofstream(path) << "x";
  EXPECT_EQ(displayedFileName(path), "Gob\ufffdlins.quorin");
  EXPECT_EQ(displayedFileName(folder_ / "Ünterwelt.quorin"), "Ünterwelt.quorin");
  ASSERT_TRUE(readWholeFile(path, 10).ok()); // read by its bytes
  EXPECT_EQ(readWholeFile(folder_ / "Gone\xFE", 10).error().message,
            "\"Gone\ufffd\" could not be read: No such file or directory.");
}

} // namespace
} // namespace platform::foundation
