/*
 * Writes real files into a temporary directory and reads them back as menu entries. One test runs
 * a table of good and bad files through readImportFile and ImportMenuLists and checks section and
 * subtitle. Another checks that the record kinds, apart from the lone selection group, come back
 * with a record, and the last joins several listed batches. The content comes from corpus files,
 * short broken strings and pictures drawn on the spot.
 */
#include "app/content-file/import/menu/import_menu_entry.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/committed_file.h"
#include "app/content-file/fuzz/record_kinds.h"
#include "app/content-file/import/menu/import_menu_lists.h"
#include "app/content-file/opened_content_file.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using record::testing::committedPath;
using record::testing::contentsOf;
using record::testing::corpusFile;

// Binary mode keeps the bytes as given, without newline translation. The stream is a temporary, so
// the file is flushed and closed before the caller reads it.
void writeMenuFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The format is passed explicitly, so the picture's encoding does not hang on how the file name
// spells its extension. A failed ASSERT here leaves this helper only; the calling test goes on.
void writeMenuPicture(const fs::path& path, const char* format) {
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(QString::fromStdString(path.string()), format));
}

// Each test gets a fresh directory, which is removed together with the fixture.
class ImportMenuEntryTest : public ::testing::Test {
protected:
  // Builds the path only; the file exists once a test has written it.
  fs::path file(const std::string& name) const { return fs::path(dir_.path().toStdString()) / name; }

  QTemporaryDir dir_;
};

TEST_F(ImportMenuEntryTest, ListsEachFileUnderItsSectionWithItsSubtitle) {
  using Section = ImportMenuLists::Section;
  // The section decides how subtitle is compared: as the start of the entry's subtitle for files
  // and errors, as the whole picture name for images.
  struct Case {
    std::string fileName;
    std::function<void(const fs::path&)> make;
    Section section;
    std::string subtitle; // the reason, for a refused file, starts with this
  };
  const std::vector<Case> cases{
      {"Goblins.quorin", [](const fs::path& p) { writeMenuFile(p, corpusFile("batch-full.json")); },
       Section::files, "Batch - "},
      {"Empty batch.quorin", [](const fs::path& p) { writeMenuFile(p, corpusFile("batch-blank.json")); },
       Section::files, "Batch - 0 item(s)"},
      {"Batch.txt", [](const fs::path& p) { writeMenuFile(p, corpusFile("batch-blank.json")); },
       Section::files, "Batch - 0 item(s)"},
      {"Fireball.quorin", [](const fs::path& p) { writeMenuFile(p, corpusFile("customSpell-blank.json")); },
       Section::files, "Spell"},
      {"Wild magic.quorin",
       [](const fs::path& p) { writeMenuFile(p, corpusFile("rollTableDMS-blank.json")); }, Section::files,
       "Roll table"},
      {"Saturday.quorin", [](const fs::path& p) { writeMenuFile(p, corpusFile("campaign-blank.json")); },
       Section::files, "Campaign"},
      {"Notes.pdf", [](const fs::path& p) { writeMenuFile(p, "%PDF"); }, Section::errors,
       "\"Notes.pdf\" is not a file VelmoraDM imports"},
      {"broken.quorin", [](const fs::path& p) { writeMenuFile(p, "{\"spells\": ["); }, Section::errors,
       "\"broken.quorin\" is not a content file"},
      {"deep.quorin",
       [](const fs::path& p) {
         writeMenuFile(p, contentsOf(committedPath("app/content-file/fuzz/corpus/malformed") /
                                     "derived-any-nesting-too-deep.json"));
       },
       Section::errors, "\"deep.quorin\""},
      {"empty.quorin", [](const fs::path& p) { writeMenuFile(p, ""); }, Section::errors,
       "\"empty.quorin\" is empty."},
      // Nothing tries a lone selection group: the refusal says so rather than naming another kind.
      {"Group.quorin",
       [](const fs::path& p) { writeMenuFile(p, corpusFile("customSelectionGroup-full.json")); },
       Section::errors,
       "\"Group.quorin\" holds a selection group on its own: a selection group is imported only inside a "
       "batch"},
      // A list the file gives as null is refused as part of the batch the file is.
      {"Null list.quorin",
       [](const fs::path& p) {
         // Starts from a complete batch and spoils one list, so the refusal has to name "spells".
         auto batch = nlohmann::json::parse(corpusFile("batch-full.json"));
         batch["spells"] = nullptr;
         writeMenuFile(p, batch.dump());
       },
       Section::errors,
       "\"Null list.quorin\" is not a content file that VelmoraDM can import: read as a Batch of Custom "
       "Content, \"spells\" is refused (null where a value is required)."},
      {"huge.quorin",
       [](const fs::path& p) {
         // One byte is written and the file is then stretched to one byte over the limit, so the
         // oversized content need not be built in memory.
         writeMenuFile(p, "{");
         fs::resize_file(p, record::maximumFileSize + 1);
       },
       Section::errors, "\"huge.quorin\""},
      {"Goblin.PNG", [](const fs::path& p) { writeMenuPicture(p, "PNG"); }, Section::images, "Goblin"},
      {"Orc.png.png", [](const fs::path& p) { writeMenuPicture(p, "PNG"); }, Section::images, "Orc"},
      {"Ogre.jpeg", [](const fs::path& p) { writeMenuPicture(p, "JPEG"); }, Section::images, "Ogre"},
      {"fake.jpg", [](const fs::path& p) { writeMenuFile(p, "not a picture"); }, Section::errors,
       "\"fake.jpg\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    const fs::path path = file(c.fileName);
    c.make(path);
    // New lists for each case, so front() below is the entry just added.
    ImportMenuLists lists;
    // Must be an ASSERT: had the entry gone to another section, front() below would be called on
    // an empty list.
    ASSERT_EQ(lists.add(readImportFile(path)), c.section);
    switch (c.section) {
    case Section::files:
      EXPECT_EQ(lists.files.front().fileName, c.fileName);
      EXPECT_TRUE(lists.files.front().subtitle().starts_with(c.subtitle)) << lists.files.front().subtitle();
      break;
    case Section::images:
      EXPECT_EQ(lists.images.front().name, c.subtitle);
      EXPECT_FALSE(lists.images.front().image.isEmpty());
      break;
    case Section::errors:
      EXPECT_TRUE(lists.errors.front().subtitle().starts_with(c.subtitle)) << lists.errors.front().subtitle();
      EXPECT_FALSE(lists.errors.front().record);
      break;
    }
  }
}

// Every kind of file the program writes comes back: one creation or tile as a batch of one. (A
// selection group is written inside a batch, never alone, and no file is read as one.)
TEST_F(ImportMenuEntryTest, EveryKindOfContentFileIsListedWithItsRecord) {
  for (const record::RecordKind& kind : record::recordKinds()) {
    if (kind.type == DnDImportType::customSelectionGroup) continue;
    SCOPED_TRACE(kind.type.rawValue());
    const fs::path path = file(std::string(kind.type.rawValue()) + ".quorin");
    writeMenuFile(path, kind.fullFile());
    // Read in two steps rather than through readImportFile, because the check at the end needs the
    // kind found for the file.
    const auto opened = OpenedContentFile::read(path);
    ASSERT_TRUE(opened) << opened.error().message;
    // Passes a copy, so opened->kind can still be read afterwards.
    const ImportFileEntry entry = importFileEntry(*opened);
    ASSERT_TRUE(entry.record) << entry.text;
    // Campaigns, sessions and characters have no batch and skip this check, as does a real batch
    // file, which may hold any number of items. What remains is a single creation or tile, which
    // has to count as one.
    if (const DnDImportBatch* batch = entry.batch(); batch && opened->kind != DnDImportType::batch)
      EXPECT_EQ(batch->totalCount(), 1U);
  }
}

// Lists four files, of which the campaign holds no batch, so three batches are left to join. The
// first and last files have the same content, which shows that duplicates are kept and not merged.
TEST_F(ImportMenuEntryTest, AllBatchesJoinInListOrderAndCountOneCreationFiles) {
  ImportMenuLists lists;
  for (const auto& [name, corpus] :
       std::vector<std::pair<std::string, std::string>>{{"first.quorin", "customSpell-blank.json"},
                                                        {"campaign.quorin", "campaign-blank.json"},
                                                        {"second.quorin", "batch-full.json"},
                                                        {"first again.quorin", "customSpell-blank.json"}}) {
    writeMenuFile(file(name), corpusFile(corpus));
    lists.add(readImportFile(file(name)));
  }
  EXPECT_EQ(lists.files.size(), 4U);
  EXPECT_EQ(lists.batchCount(), 3U);
  const std::optional<DnDImportBatch> joined = lists.allBatches();
  ASSERT_TRUE(joined);
  const DnDImportBatch* second = lists.files[2].batch();
  // A null batch would be dereferenced in the comparisons that follow.
  ASSERT_NE(second, nullptr);
  // The two single-spell files add one spell each to those of the full batch. In list order, index
  // 0 is the first file's spell and index 1 the full batch's first.
  ASSERT_EQ(joined->spells.size(), second->spells.size() + 2);
  EXPECT_EQ(joined->spells.front(), lists.files[0].batch()->spells.front());
  EXPECT_EQ(joined->spells[1], second->spells.front());
  EXPECT_EQ(joined->weapons, second->weapons);
  // Without any batch the result is empty, which differs from a batch of no items.
  EXPECT_FALSE(ImportMenuLists{}.allBatches());
}

} // namespace
} // namespace velmora
