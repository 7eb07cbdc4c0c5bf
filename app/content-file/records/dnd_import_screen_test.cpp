/*
 * Round-trips DM screens, their folders and options, and a play time, then checks refusals of
 * malformed input. Two shared options serve as sample content for the round trips; the remaining
 * cases are JSON texts, where the exact key path or the written result matters.
 */
#include "app/content-file/records/dnd_import_screen.h"

#include "app/content-codec/testing/record_expectations.h"
#include "app/content-file/records/dnd_import_play_time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;
using Options = std::vector<DnDImportScreenOption>;

// Values follow the member order of DnDImportScreenOption: custom, hidden, user-created, name,
// order, recovery name, type. Reordering the three flags there would still compile but change what
// these samples mean.
const DnDImportScreenOption diceOption{false, true, false, "Dice", 2, "diceRoller", "dice"};
const DnDImportScreenOption myTable{true, false, true, "Loot", 0, "Loot-7", "informationTable"};

TEST(ScreenRecords, EveryFieldReadsBackAndEmptyListsStayLists) {
  // One folder has options and the other has none, so both states of the optional list are
  // covered.
  expectRoundTrip(DnDImportScreen{Options{diceOption}, std::vector<DnDImportScreenFolder>{
                                                           {3, 1, "Combat", 0, Options{myTable, diceOption}},
                                                           {0, 2, "Empty", 1, std::nullopt}}});
  expectRoundTrip(DnDImportPlayTime{5, 7, true, 30, false});

  const auto bare = record::decodeFile<DnDImportScreen>(
      R"({"options": [], "folders": [{"color": 1, "index": 0, "name": "F", "order": 0, "options": null}]})");
  ASSERT_TRUE(bare.ok()) << bare.error().message;
  ASSERT_TRUE(bare->options);
  EXPECT_TRUE(bare->options->empty());
  EXPECT_FALSE(bare->folders->at(0).options) << "a folder without options keeps none";
  // The null options key disappears on writing, while the empty list at the top remains.
  EXPECT_EQ(record::encode(*bare),
            nlohmann::json::parse(
                R"({"options": [], "folders": [{"color": 1, "index": 0, "name": "F", "order": 0}]})"));
  // With both lists unset, no key is left to write.
  EXPECT_EQ(record::encodeFile(DnDImportScreen{}), "{}");
}

TEST(ScreenRecords, BadFilesAreRefusedAtTheFirstFailingKey) {
  // Lacks only isUserCreated. It is used alone and then inside a folder, to show that the path
  // grows with the nesting.
  const std::string option =
      R"({"isCustom": false, "isHidden": false, "name": "Dice", "order": 1, "recoveryName": "d", "type": "dice"})";
  expectRefused<DnDImportScreenOption>(option, "isUserCreated");
  expectRefused<DnDImportScreen>(
      R"({"folders": [{"color": 1, "index": 0, "name": "F", "order": 0, "options": [)" + option + "]}]}",
      "folders[0].options[0].isUserCreated");
  // A fraction is not rounded to fit an integer field.
  expectRefused<DnDImportScreenFolder>(R"({"color": 1.5, "index": 0, "name": "F", "order": 0})", "color");
  // The number 1 does not count as true.
  expectRefused<DnDImportPlayTime>(
      R"({"dayOfWeek": 1, "hour": 7, "isPM": 1, "minute": 0, "shouldRemind": true})", "isPM");
  expectRefused<DnDImportPlayTime>(R"({"dayOfWeek": 1, "hour": 7, "isPM": true, "minute": 0})",
                                   "shouldRemind");
}

} // namespace
