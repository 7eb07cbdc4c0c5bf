/*
 * Tests file naming, writing, encoding and parsing against real files in the documents folder and
 * the shared DnDImportSingleton. The fixture resets both around each test, because a stored name
 * or a leftover file would change the names later tests get. Naming tests call `contentFileName`
 * with fixed dates and compare whole strings; writing tests go through `exportContentFile` and
 * look at what is on disk. The last tests cover the JSON text, the names encoders leave behind,
 * and the parsers' results.
 */
#include "app/content-file/export/dnd_importer.h"

#include "app/content-codec/testing/committed_file.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/dnd_import_campaign.h"
#include "app/content-file/records/dnd_import_dm_character_info.h"
#include "app/content-file/records/dnd_import_session.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include "platform/foundation/text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using platform::foundation::Date;
using platform::foundation::ExistingFile;

// The parts given here are the ones that show up in the file name, so expected names can be
// written out as plain text.
Date localDate(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour,
               std::int64_t minute) {
  return quorin::Quorin::actions{}.createDateFrom(year, month, day, hour, minute);
}

using velmora::record::testing::contentsOf;

// Gives each test an empty documents folder and a singleton without a name. It deletes everything
// in `documentsDirectory()`, so that folder must hold nothing worth keeping.
class ContentFileWriterTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Exports read the stored name but do not reset it, so it would otherwise reach the next test.
    DnDImportSingleton::shared() = {};
    clearDocuments();
  }
  void TearDown() override {
    DnDImportSingleton::shared() = {};
    clearDocuments();
  }
  static void clearDocuments() {
    // `remove_all` also takes folders with content, such as the "Taken.quorin" one test creates.
    // The iterator throws if the documents folder does not exist.
    for (const auto& entry : fs::directory_iterator(platform::foundation::documentsDirectory()))
      fs::remove_all(entry.path());
  }
  static std::vector<std::string> documents() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(platform::foundation::documentsDirectory()))
      names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to be comparable with a
    // written list.
    std::sort(names.begin(), names.end());
    return names;
  }
};

// Each row sets the encoder's name and the custom name separately, which shows which of them wins
// and how differently they are treated.
TEST_F(ContentFileWriterTest, NamesAFileFromItsBaseNameKindAndDate) {
  struct Case {
    std::optional<std::string> encoderName;
    std::optional<std::string> customName;
    DnDImportType type;
    bool addType;
    bool addDate;
    Date now;
    std::string fileName;
  };
  // The hour and minute have one digit each, which shows that the time is not padded: "9-5", not
  // "09-05".
  const Date morning = localDate(2023, 11, 28, 9, 5);
  const Date afternoon = localDate(2024, 3, 5, 14, 7);
  // The encoder's "Storm's End-Tide" loses its apostrophe and hyphen, while the custom
  // "Bob's-List" keeps both. Empty names count as missing. For "../../etc/passwd" the separators
  // go first, leaving "....etcpasswd", and then the dots go. The string with a NUL is built with
  // its length, 6, because a plain literal would end at the NUL and lose "ght".
  const std::vector<Case> cases = {
      // The batch's own name reads as words, after the program.
      {"VelmoraDM Batch", std::nullopt, DnDImportType::batch, true, true, morning,
       "VelmoraDM Batch 11-28-2023 9-5.quorin"},
      {"VelmoraDM Batch", std::nullopt, DnDImportType::batch, true, true, localDate(2026, 12, 30, 23, 14),
       "VelmoraDM Batch 12-30-2026 23-14.quorin"},
      {"VelmoraDM Batch", std::nullopt, DnDImportType::batch, true, false, morning, "VelmoraDM Batch.quorin"},
      {"Storm's End-Tide", std::nullopt, DnDImportType::customSpell, true, true, afternoon,
       "Storms End Tide_customSpell_3-5-2024_14-7.quorin"},
      {std::nullopt, std::nullopt, DnDImportType::customSpell, true, true, afternoon,
       "quorinObject_customSpell_3-5-2024_14-7.quorin"},
      {std::nullopt, "", DnDImportType::customSpell, false, false, afternoon, "quorinObject.quorin"},
      {"", std::nullopt, DnDImportType::customSpell, false, false, afternoon, "quorinObject.quorin"},
      {"Storm's End-Tide", "Bob's-List", DnDImportType::batch, true, true, morning,
       "Bob's-List_batch_11-28-2023_9-5.quorin"},
      {"Tomb", std::nullopt, DnDImportType::campaign, false, false, morning, "Tomb.quorin"},
      {"Tomb", std::nullopt, DnDImportType::campaign, false, true, morning, "Tomb_11-28-2023_9-5.quorin"},
      {"Tomb", std::nullopt, DnDImportType::campaign, true, false, morning, "Tomb_campaign.quorin"},
      {"Tomb", std::nullopt, DnDImportType::campaign, false, true, localDate(2024, 1, 1, 0, 0),
       "Tomb_1-1-2024_0-0.quorin"},
      // Every name becomes one plain path component.
      {std::nullopt, "../../etc/passwd", DnDImportType::batch, false, false, morning, "etcpasswd.quorin"},
      {std::nullopt, "..", DnDImportType::batch, false, false, morning, "quorinObject.quorin"},
      {std::nullopt, "a\\b\tc\nd", DnDImportType::batch, false, false, morning, "abcd.quorin"},
      {std::nullopt, std::string("Ni\0ght", 6), DnDImportType::batch, false, false, morning, "Night.quorin"},
      {"..\\..\\Tide\x01", std::nullopt, DnDImportType::batch, false, false, morning, "Tide.quorin"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName);
    // Assigned for each row, also when it is nullopt, so no row sees the name of the one before.
    DnDImportSingleton::shared().name = c.encoderName;
    EXPECT_EQ(DnDImporter::contentFileName(c.type, c.customName, c.addType, c.addDate, c.now), c.fileName);
  }
}

// Names the file system would refuse or hide: cut on a character boundary to the 255 bytes a name
// may have (with room for a clash's " 1000" and the temporary file's ".XXXXXX"), leading dots and
// blanks removed, a blank name replaced.
TEST_F(ContentFileWriterTest, NamesFitTheFileSystemAndAreNeitherHiddenNorBlank) {
  const Date morning = localDate(2023, 11, 28, 9, 5);
  const std::string dragon = "\U0001F409";                                 // one character of four bytes
  // Three code points of four bytes and two joiners of three make 18 bytes. A cut between code
  // points would still split this character.
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467"; // one character of 18 bytes
  // A non-empty `expectedStart` is compared with the whole file name; an empty one means that the
  // row is checked by its properties instead.
  struct Case {
    std::string customName;
    bool addTypeAndDate;
    std::string expectedStart;
  };
  // A name may take 255 - 5 - 7 = 243 bytes. Less ".quorin" that leaves 236 for the base, and less
  // the 28 bytes of "_batch_11-28-2023_9-5.quorin" it leaves 215. The emoji rows ask for 320 and
  // 360 bytes, so both are cut: to 59 dragons (236 bytes) and 13 families (234 bytes).
  const std::vector<Case> cases = {
      {std::string(300, 'a'), false, std::string(236, 'a') + ".quorin"},
      {std::string(300, 'a'), true, std::string(215, 'a') + "_batch_11-28-2023_9-5.quorin"},
      {[&] {
         std::string name;
         for (int i = 0; i < 80; ++i)
           name += dragon;
         return name;
       }(),
       false, ""},
      {[&] {
         std::string name;
         for (int i = 0; i < 20; ++i)
           name += family;
         return name;
       }(),
       false, ""},
      {".hidden", false, "hidden.quorin"},
      {"...Tomb", false, "Tomb.quorin"},
      {" .Tomb", false, "Tomb.quorin"},
      {"     ", false, "quorinObject.quorin"},
      {"\u3000\t", false, "quorinObject.quorin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.customName);
    const std::string name = DnDImporter::contentFileName(DnDImportType::batch, c.customName,
                                                          c.addTypeAndDate, c.addTypeAndDate, morning);
    // Adds the 12 bytes a clash number and the temporary file's ending may need on top of the
    // name.
    EXPECT_LE(name.size() + std::string(" 1000.XXXXXX").size(), 255u) << name;
    EXPECT_TRUE(name.ends_with(".quorin"));
    // Whole characters only: the stem is a prefix of the name asked for, cut between characters.
    const std::string stem = name.substr(0, name.size() - std::string(".quorin").size());
    if (!c.expectedStart.empty()) {
      EXPECT_EQ(name, c.expectedStart);
    } else {
      EXPECT_TRUE(c.customName.starts_with(stem));
      // The name repeats one character, so the number of characters times the size of one must
      // give the length of the stem: 59 * 4 = 236, or 13 * 18 = 234. A character cut in half would
      // upset the product.
      EXPECT_EQ(platform::foundation::characters(stem).size() *
                    platform::foundation::characters(c.customName)[0].size(),
                stem.size());
      // An empty stem would satisfy both checks above, so a lower limit is needed as well.
      EXPECT_GT(stem.size(), 200u);
    }
  }
  // What a long name is cut to is written, and its clashes fit too.
  const std::string longName(300, 'x');
  // Both copies are dated by the clock, so within the same minute the second one takes " 2".
  for (int copy = 0; copy < 2; ++copy)
    EXPECT_TRUE(DnDImporter::exportContentFile(DnDImportType::batch, "{}", longName, true, true));
}

TEST_F(ContentFileWriterTest, DatesThatRunTogetherToTheSameDigitsGetDifferentNames) {
  // 1 December and 21 January (12 1 2023, 1 21 2023), and 2 November and 21 February at 1:11 and 11:1.
  const std::vector<std::pair<Date, Date>> pairs = {
      {localDate(2023, 12, 1, 10, 0), localDate(2023, 1, 21, 10, 0)},
      {localDate(2023, 11, 2, 10, 0), localDate(2023, 1, 12, 10, 0)},
      {localDate(2023, 5, 5, 1, 11), localDate(2023, 5, 5, 11, 1)},
  };
  // Without separators the two sides of each pair would read the same: 1212023 for the first,
  // 1122023 for the second, and 111 for the times 1:11 and 11:01 of the third.
  for (const auto& [first, second] : pairs)
    EXPECT_NE(DnDImporter::contentFileName(DnDImportType::batch, "B", true, true, first),
              DnDImporter::contentFileName(DnDImportType::batch, "B", true, true, second));
}

TEST_F(ContentFileWriterTest, NeverReplacesAnExistingFileUnlessTheCallerSaysSo) {
  // One fixed time for all writes, so each of them asks for the same name.
  const Date now = localDate(2023, 11, 28, 9, 5);
  const auto write = [&](std::string_view bytes, ExistingFile existing) {
    return DnDImporter::exportContentFile(DnDImportType::batch, bytes, "Hoard", true, true, existing, now);
  };
  const auto first = write("first", ExistingFile::keep);
  const auto second = write("second", ExistingFile::keep);
  const auto third = write("third", ExistingFile::keep);
  ASSERT_TRUE(first && second && third);
  // A blank sorts before a dot, so the numbered copies come ahead of the plain name.
  EXPECT_EQ(documents(), (std::vector<std::string>{"Hoard_batch_11-28-2023_9-5 2.quorin",
                                                   "Hoard_batch_11-28-2023_9-5 3.quorin",
                                                   "Hoard_batch_11-28-2023_9-5.quorin"}));
  EXPECT_EQ(contentsOf(*first), "first");
  EXPECT_EQ(contentsOf(*second), "second");
  EXPECT_EQ(contentsOf(*third), "third");

  // `replace` goes for the plain name, not the latest copy, so the first file gets the new bytes
  // and the count stays at three.
  const auto replaced = write("again", ExistingFile::replace);
  ASSERT_TRUE(replaced);
  EXPECT_EQ(*replaced, *first);
  EXPECT_EQ(contentsOf(*first), "again");
  EXPECT_EQ(documents().size(), 3u);
}

TEST_F(ContentFileWriterTest, WritesOnlyIntoTheDocumentsFolder) {
  // Removing the separator leaves "..escape", and removing the dots leaves "escape", so nothing is
  // left that could lead out of the folder.
  const auto file = DnDImporter::exportContentFile(DnDImportType::batch, "{}", "../escape", false, false);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->parent_path(), platform::foundation::documentsDirectory());
  EXPECT_EQ(documents(), std::vector<std::string>{"escape.quorin"});
}

// A file to share must open for whoever may read the user's files, not only for its owner, and
// replacing one keeps it so.
TEST_F(ContentFileWriterTest, AnExportedFileTakesTheUsersUsualMode) {
  // The expected mode is read and write for all, less the umask: 022 gives 644, 027 gives 640 and
  // 002 gives 664.
  const struct {
    mode_t umask;
    fs::perms expected;
  } cases[] = {
      {022, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read},
      {027, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read},
      {002, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write |
                fs::perms::others_read},
  };
  // The umask belongs to the whole process, so the old value is kept here and put back after the
  // loop.
  const mode_t before = ::umask(022);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.umask);
    ::umask(c.umask);
    // From the second umask on, `keep` finds "Shared.quorin" taken and writes a numbered copy,
    // while `replace` rewrites the file made under the umask before. The mode must therefore
    // follow the current umask and not the file being replaced.
    for (const ExistingFile existing : {ExistingFile::keep, ExistingFile::replace}) {
      const auto file =
          DnDImporter::exportContentFile(DnDImportType::batch, "{}", "Shared", false, false, existing);
      ASSERT_TRUE(file);
      EXPECT_EQ(fs::status(*file).permissions(), c.expected);
    }
  }
  ::umask(before);
}

TEST_F(ContentFileWriterTest, AFailedWriteIsLoggedAndGivesNoFile) {
  // A folder with something in it stands where the file should go, and a file cannot be renamed
  // over it. `replace` is used below because `keep` would move on to "Taken 2.quorin".
  fs::create_directories(platform::foundation::documentsDirectory() / "Taken.quorin" / "inside");
  platform::foundation::LogCapture log;
  EXPECT_FALSE(DnDImporter::exportContentFile(DnDImportType::batch, "{}", "Taken", false, false,
                                              ExistingFile::replace));
  EXPECT_TRUE(log.contains("error trying to export data to url"));
}

TEST_F(ContentFileWriterTest, GivesTheBytesOfRecordsAndListsOnly) {
  EXPECT_EQ(DnDImporter::get(nlohmann::json{{"name", "Tomb"}}), R"({"name":"Tomb"})");
  EXPECT_EQ(DnDImporter::get(nlohmann::json::array({1, 2})), "[1,2]");
  // Null, a number and a string stand for the values that are neither object nor array.
  for (const auto& value : {nlohmann::json(), nlohmann::json(3), nlohmann::json("text")}) {
    // A new capture for each value, so the check below also proves that exactly one line is logged
    // per call.
    platform::foundation::LogCapture log;
    EXPECT_EQ(DnDImporter::get(value), "") << value.dump();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"get(json:) error"});
  }
}

TEST_F(ContentFileWriterTest, EncodersLeaveTheNextFilesBaseName) {
  // Shows that the fixture's reset worked; otherwise the names below could be left over from
  // another test.
  EXPECT_FALSE(DnDImportSingleton::shared().name);
  DnDImportRollTableDMTile table;
  table.name = "Loot";
  ASSERT_TRUE(DnDImporter::encodeRollTableTile(table));
  EXPECT_EQ(DnDImportSingleton::shared().name, "Loot");
  DnDImportCampaign campaign;
  // The stored name must change from "Loot" to an empty string, which is different from holding no
  // name.
  campaign.name = "";
  ASSERT_TRUE(DnDImporter::encodeCampaign(campaign));
  EXPECT_EQ(DnDImportSingleton::shared().name, "") << "an empty name is a name";
  const auto batch = DnDImporter::encodeBatch(DnDImportBatch{});
  ASSERT_TRUE(batch);
  EXPECT_EQ(DnDImportSingleton::shared().name, "VelmoraDM Batch");
  // A batch without content still makes a file that parses back.
  EXPECT_TRUE(DnDImporter::parseBatch(DnDImporter::get(*batch)).record);
}

TEST_F(ContentFileWriterTest, ParsersGiveTheRecordOrTheirPrefixAndTheReason) {
  struct Case {
    std::optional<std::string> error;
    std::string prefix;
  };
  const std::string notJson = "plain words";
  // The parsers run while this table is built, and only their errors are kept. The inputs fail in
  // different ways: text that is not JSON, an object without the needed fields, an array in place
  // of a record, and a group with nothing but its name.
  const std::vector<Case> cases = {
      {DnDImporter::parseBatch(notJson).error, "Batch Parse: "},
      {DnDImporter::parseCustomEldritchInvocation(notJson).error, "Eldritch Invo. Parse: "},
      {DnDImporter::parseDMCharacter("{}").error, "DM Character Parse: "},
      {DnDImporter::parseCampaign("[]").error, "Campaign Parse: "},
      {DnDImporter::parseRollTableTile("{}").error, "Roll Table Parse: "},
      {DnDImporter::parseCompendiumGroupTile(R"({"name":"G"})").error, "Compendium Group Parse: "},
  };
  for (const auto& c : cases) {
    // An assertion, because the lines below dereference the error.
    ASSERT_TRUE(c.error) << c.prefix;
    EXPECT_TRUE(c.error->starts_with(c.prefix)) << *c.error;
    // The prefix alone would pass the check above, so the message has to be longer than it.
    EXPECT_GT(c.error->size(), c.prefix.size()) << "a reason follows";
  }
  // The success side: a default session survives encoding and decoding, and its result carries a
  // record and no error.
  const auto session = DnDImporter::parseSession(record::encodeFile(DnDImportSession{}));
  EXPECT_TRUE(session.record);
  EXPECT_FALSE(session.error);
}

} // namespace
} // namespace velmora
