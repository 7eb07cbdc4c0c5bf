#include "app/content-file/opened_content_file.h"

#include "app/content-file/codec/codec.h"
#include "app/content-file/codec/testing/committed_file.h"
#include "platform/foundation/log.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using record::testing::committedPath;
using record::testing::contentsOf;

using velmora::record::testing::corpusFile;

void write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(OpenedContentFileTest, ReadsContentFilesAndRefusesTheRestByName) {
  struct Case {
    std::string fileName;
    std::function<void(const fs::path&)> make;
    std::optional<DnDImportType> kind;
    std::string error; // after the quoted file name
  };
  const std::string monster = corpusFile("customMonster-blank.json");
  const std::string campaign = corpusFile("campaign-blank.json");
  const std::vector<Case> cases{
      {"Goblin.quorin", [&](const fs::path& path) { write(path, monster); }, DnDImportType::customMonster,
       ""},
      {"Campaign.quorin", [&](const fs::path& path) { write(path, campaign); }, DnDImportType::campaign, ""},
      {"Empty.quorin", [](const fs::path& path) { write(path, ""); }, std::nullopt, " is empty."},
      {"Huge.quorin",
       [&](const fs::path& path) {
         write(path, campaign);
         fs::resize_file(path, record::maximumFileSize + 1); // sparse: nothing is written
       },
       std::nullopt, " is larger than 64 MiB, more than a content file can hold."},
      {"Gone.quorin", [](const fs::path&) {}, std::nullopt, " could not be read: No such file or directory."},
      {"Notes.txt", [](const fs::path& path) { write(path, "Bring snacks"); }, std::nullopt,
       " is not a content file that VelmoraDM can import."},
      {"Folder.quorin", [](const fs::path& path) { fs::create_directory(path); }, std::nullopt,
       " is a folder, not a file."},
  };
  QTemporaryDir folder;
  platform::foundation::LogCapture log;
  for (const Case& c : cases) {
    const fs::path path = fs::path(folder.path().toStdString()) / c.fileName;
    c.make(path);
    const auto opened = OpenedContentFile::read(path);
    if (c.kind) {
      ASSERT_TRUE(opened) << c.fileName << ": " << opened.error().message;
      EXPECT_EQ(opened->fileName, c.fileName);
      EXPECT_EQ(opened->kind, *c.kind) << c.fileName;
      EXPECT_EQ(opened->bytes, contentsOf(path)) << c.fileName;
    } else {
      ASSERT_FALSE(opened) << c.fileName;
      EXPECT_EQ(opened.error().message, "\"" + c.fileName + "\"" + c.error);
    }
  }
}

TEST(OpenedContentFileTest, KeepsWhatItReadWhenTheFileChangesOrGoes) {
  QTemporaryDir folder;
  const fs::path path = fs::path(folder.path().toStdString()) / "Goblin.quorin";
  const std::string monster = corpusFile("customMonster-blank.json");
  write(path, monster);
  const auto opened = OpenedContentFile::read(path);
  ASSERT_TRUE(opened);
  write(path, "changed");
  fs::remove(path);
  EXPECT_EQ(opened->bytes, monster);
}

} // namespace
} // namespace velmora
