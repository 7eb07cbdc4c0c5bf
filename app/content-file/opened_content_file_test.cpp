/*
 * Writes small content files into a temporary folder and checks what OpenedContentFile::read makes
 * of them. A successful read carries the file name, the detected kind and the exact bytes; a
 * failed one carries a sentence that starts with the quoted file name. The first two tests run
 * tables of cases through one loop, covering plain reads, file system failures and content that no
 * kind accepts. The last two cover a name that is not UTF-8 and a file that changes after it was
 * read. Valid inputs come from the corpus files, changed in place where a case needs a single
 * wrong value.
 */
#include "app/content-file/opened_content_file.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/committed_file.h"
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
  // The stream is a temporary, so it is flushed and closed when this statement ends, before a
  // caller reads the file. An existing file is cut to nothing first, and binary mode keeps line
  // ends as given, which the byte comparisons rely on.
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(OpenedContentFileTest, ReadsContentFilesAndRefusesTheRestByName) {
  struct Case {
    std::string fileName;
    std::function<void(const fs::path&)> make;
    // Decides which branch of the loop checks the case: a kind means the read must succeed, none
    // means it must fail with `error`.
    std::optional<DnDImportType> kind;
    std::string error; // after the quoted file name
  };
  // Both texts are declared before the table because its lambdas capture them by reference and run
  // only later, in the loop.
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
         // One byte past the limit is the smallest size to refuse. The file still begins with a
         // valid campaign, so the expected message shows that the size is reported rather than the
         // content.
         fs::resize_file(path, record::maximumFileSize + 1); // sparse: nothing is written
       },
       std::nullopt, " is larger than 64 MiB, more than a content file can hold."},
      {"Gone.quorin", [](const fs::path&) {}, std::nullopt, " could not be read: No such file or directory."},
      {"Notes.txt", [](const fs::path& path) { write(path, "[]"); }, std::nullopt,
       " is not a content file that VelmoraDM can import: read as a Batch of Custom Content, the file is "
       "refused (expected a "
       "record)."},
      {"Folder.quorin", [](const fs::path& path) { fs::create_directory(path); }, std::nullopt,
       " is a folder, not a file."},
  };
  QTemporaryDir folder;
  platform::foundation::LogCapture log;
  for (const Case& c : cases) {
    const fs::path path = fs::path(folder.path().toStdString()) / c.fileName;
    // Builds the case on disk just before the read; for "Gone.quorin" it does nothing, so the path
    // does not exist.
    c.make(path);
    const auto opened = OpenedContentFile::read(path);
    if (c.kind) {
      // An assertion rather than an expectation, since the lines below dereference the result. The
      // message after it is evaluated only on failure, when there is an error to read.
      ASSERT_TRUE(opened) << c.fileName << ": " << opened.error().message;
      EXPECT_EQ(opened->fileName, c.fileName);
      EXPECT_EQ(opened->kind, *c.kind) << c.fileName;
      EXPECT_EQ(opened->bytes, contentsOf(path)) << c.fileName;
    } else {
      ASSERT_FALSE(opened) << c.fileName;
      // The whole sentence is compared: for the empty file, the quoted name and " is empty." join
      // to "Empty.quorin" is empty., with the quotes around the name only.
      EXPECT_EQ(opened.error().message, "\"" + c.fileName + "\"" + c.error);
    }
  }
}

// A refusal says why, from the reasons the kind detection gives: the kind the file was read as and
// the key, or what is wrong with the file as a whole.
TEST(OpenedContentFileTest, ARefusalSaysWhichKeyOfWhichKindFailed) {
  // Gives the blank spell another level, written as raw JSON text so that forms such as 3.0 and
  // 1e400 reach the reader exactly as spelled.
  auto spellWith = [](const std::string& level) {
    std::string spell = corpusFile("customSpell-blank.json");
    const std::size_t at = spell.find("\"level\":0");
    // ASSERT_NE cannot stand here, because it returns without a value and this lambda returns a
    // string. If the text were not found, the replace below would throw std::out_of_range.
    EXPECT_NE(at, std::string::npos) << spell;
    return spell.replace(at, std::string("\"level\":0").size(), "\"level\":" + level);
  };
  struct Case {
    const char* what;
    std::string bytes;
    std::string error; // after the quoted file name
  };
  // In the batch case, substr(1) drops the opening brace of the blank subrace, so its keys
  // continue the record that "raceName" has already opened. The 1e400 case lies beyond the largest
  // double, about 1.8e308.
  const std::vector<Case> cases{
      {"a fraction", spellWith("3.0"),
       " is not a content file that VelmoraDM can import: read as a Custom Spell, \"level\" is refused "
       "(expected a "
       "whole number)."},
      {"a number past a double", spellWith("1e400"), ""},
      {"a key twice", "{\"name\": \"A\", \"name\": \"B\"}",
       " is not a content file that VelmoraDM can import: the file gives the key \"name\" twice in one "
       "record."},
      {"no JSON", "Bring snacks", ""},
      // A hand-written batch holds only the lists it needs: it is told as a batch, for the key it
      // carries wrongly, not as whichever kind refuses first a key of its own.
      {"a batch of two lists whose subrace names its race as a record",
       "{\"races\": [], \"subraces\": [{\"raceName\": {\"name\": \"Elf\"}, " +
           corpusFile("customSubrace-blank.json").substr(1) + "]}",
       " is not a content file that VelmoraDM can import: read as a Batch of Custom Content, "
       "\"subraces[0].raceName\" is refused (expected a text)."},
      {"a spell without its level and a name that is a number",
       "{\"name\": 4, \"school\": \"Evocation\", \"castingTime\": \"1 action\"}",
       " is not a content file that VelmoraDM can import: read as a Custom Spell, \"name\" is refused "
       "(expected a text)."},
  };
  QTemporaryDir folder;
  platform::foundation::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case reuses this one name; each write replaces the content of the case before.
    const fs::path path = fs::path(folder.path().toStdString()) / "Refused.quorin";
    write(path, c.bytes);
    const auto opened = OpenedContentFile::read(path);
    ASSERT_FALSE(opened);
    const std::string& message = opened.error().message;
    // An empty `error` leaves the exact reason open, as for 1e400 and the text that is no JSON;
    // such cases are held only to the general checks below.
    if (!c.error.empty()) EXPECT_EQ(message, "\"Refused.quorin\"" + c.error);
    // Every refusal is one sentence that goes on after the general one with its reason.
    EXPECT_TRUE(message.starts_with("\"Refused.quorin\" is not a content file that VelmoraDM can import: "))
        << message;
    EXPECT_TRUE(message.ends_with(".")) << message;
    EXPECT_EQ(message.find("Parse:"), std::string::npos) << message;
  }
}

TEST(OpenedContentFileTest, AFileWhoseNameIsNotUtf8IsReadAndNamedWithReplacementCharacters) {
  QTemporaryDir folder;
  // The escape ends after E4 because "l" is no hexadecimal digit. In UTF-8 that byte must be
  // followed by continuation bytes, so with "l" after it the name is invalid.
  const fs::path path = fs::path(folder.path().toStdString()) / "Gob\xE4lin.quorin";
  write(path, corpusFile("customMonster-blank.json"));
  const auto opened = OpenedContentFile::read(path);
  ASSERT_TRUE(opened) << opened.error().message;
  // The single bad byte becomes one U+FFFD and the letters around it stay, while the file itself
  // is still opened by its original path.
  EXPECT_EQ(opened->fileName, "Gob\ufffdlin.quorin");
  EXPECT_EQ(opened->kind, DnDImportType::customMonster);
}

TEST(OpenedContentFileTest, KeepsWhatItReadWhenTheFileChangesOrGoes) {
  QTemporaryDir folder;
  const fs::path path = fs::path(folder.path().toStdString()) / "Goblin.quorin";
  const std::string monster = corpusFile("customMonster-blank.json");
  write(path, monster);
  const auto opened = OpenedContentFile::read(path);
  ASSERT_TRUE(opened);
  // Both changes come after the read: first other content under the same path, then no file at
  // all. The comparison below therefore holds only if the result keeps its own bytes.
  write(path, "changed");
  fs::remove(path);
  EXPECT_EQ(opened->bytes, monster);
}

} // namespace
} // namespace velmora
