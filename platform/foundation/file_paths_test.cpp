#include "platform/foundation/file_paths.h"

#include <cstdlib>
#include <map>

#include <unistd.h>

#include <gtest/gtest.h>

namespace platform::foundation {
namespace {

namespace fs = std::filesystem;

// Sets the variables that choose the data folder for one test and puts them back afterwards.
class FilePathsTest : public ::testing::Test {
protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("velmora-paths-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    for (const char* name : kVariables) {
      if (const char* value = std::getenv(name)) saved_[name] = value;
    }
  }

  void TearDown() override {
    for (const char* name : kVariables) {
      auto found = saved_.find(name);
      if (found == saved_.end()) {
        ::unsetenv(name);
      } else {
        ::setenv(name, found->second.c_str(), 1);
      }
    }
    fs::remove_all(root_);
  }

  static void set(const char* name, const std::optional<fs::path>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }

  static constexpr const char* kVariables[] = {"VELMORA_DATA_DIR", "XDG_DATA_HOME", "HOME"};
  fs::path root_;
  std::map<std::string, std::string> saved_;
};

TEST_F(FilePathsTest, DataFolderFollowsTheEnvironmentAndIsCreated) {
  struct Case {
    std::string name;
    std::optional<fs::path> dataDir;
    std::optional<fs::path> xdgDataHome;
    fs::path expected;
  };
  const std::vector<Case> cases = {
      {"override wins", root_ / "override" / "nested", root_ / "xdg", root_ / "override" / "nested"},
      {"xdg data home", std::nullopt, root_ / "xdg", root_ / "xdg" / "VelmoraDM"},
      {"empty override ignored", fs::path(), root_ / "xdg", root_ / "xdg" / "VelmoraDM"},
      {"relative xdg ignored", std::nullopt, fs::path("relative"),
       root_ / "home" / ".local" / "share" / "VelmoraDM"},
      {"home", std::nullopt, std::nullopt, root_ / "home" / ".local" / "share" / "VelmoraDM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    set("VELMORA_DATA_DIR", c.dataDir);
    set("XDG_DATA_HOME", c.xdgDataHome);
    set("HOME", root_ / "home");
    EXPECT_EQ(dataDirectory(), c.expected);
    EXPECT_TRUE(fs::is_directory(c.expected));
    EXPECT_EQ(documentsDirectory(), c.expected / "Documents");
    EXPECT_TRUE(fs::is_directory(c.expected / "Documents"));
  }
}

TEST(SafeFileName, KeepsOnePlainPathComponent) {
  struct Case {
    std::string name;
    std::optional<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"Notes.pdf", "Notes.pdf"},
      {"\u00c9pique Campaign.quorin", "\u00c9pique Campaign.quorin"},
      {".hidden", ".hidden"},
      {"a b", "a b"},
      {"../../etc/passwd", "....etcpasswd"},
      {"..\\..\\boot.ini", "....boot.ini"},
      {"/absolute/path", "absolutepath"},
      {std::string("evil\0.pdf", 9), "evil.pdf"},
      {"line\nbreak\ttab\r", "linebreaktab"},
      {"bell\x07"
       "del\x7f",
       "belldel"},
      {"next\xC2\x85line", "nextline"}, // U+0085 is a C1 control character
      {"bad\xFFutf8", "bad\ufffdutf8"},
      {"..", std::nullopt},
      {".", std::nullopt},
      {"...", std::nullopt},
      {"", std::nullopt},
      {"/", std::nullopt},
      {"/./", std::nullopt},
      {"\x01..\x02", std::nullopt},
      {std::string("\0", 1), std::nullopt},
      {"\\/\n", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(safeFileName(c.name), c.expected);
  }
}

} // namespace
} // namespace platform::foundation
