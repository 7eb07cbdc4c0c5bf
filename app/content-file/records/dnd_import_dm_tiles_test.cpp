/*
 * Checks the tile records of the campaign screen, and the table effect that shares their row type,
 * against the codec. Filled records must survive encoding and decoding, files with a missing or
 * malformed key must be refused with the path of that key, and the row readers must look at the
 * first table alone. The refusal tests build their JSON from a common prefix and add one faulty or
 * incomplete remainder, so the fault named is the one under test.
 */
#include "app/content-codec/codec.h"
#include "app/content-codec/testing/record_expectations.h"
#include "app/content-file/records/dnd_import_compendium_group_dm_tile.h"
#include "app/content-file/records/dnd_import_glossary_dropdown_dm_tile.h"
#include "app/content-file/records/dnd_import_information_table_dm_tile.h"
#include "app/content-file/records/dnd_import_scrollable_image_dm_tile.h"
#include "app/content-file/records/dnd_import_simple_text_dm_tile.h"
#include "app/content-file/records/dnd_import_table_effect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using record::testing::expectRefused;
using record::testing::expectRoundTrip;

// Builds a plain row whose two cells are numbered 0 and 1 in reading order. The fractional sizes,
// 4.5 and 7.5, would expose a codec that rounds them to whole numbers.
DnDImportTableRow twoCells(std::string first, std::string second) {
  return {.isHeader = false,
          .order = 0,
          .startProb = 0,
          .endProb = 0,
          .entries = {{.order = 0, .content = std::move(first), .size = 4.5},
                      {.order = 1, .content = std::move(second), .size = 7.5}}};
}

TEST(DnDImportDMTilesTest, FilledTilesComeBackEqual) {
  expectRoundTrip(DnDImportInformationTableDMTile{.name = "Travel pace",
                                                  .additionalInfo = "Per day",
                                                  .icon = 3,
                                                  .color = 1,
                                                  .tables = {{twoCells("Fast", "30 miles")}}});
  // One table without rows, which must come back as that and not as an empty list of tables.
  expectRoundTrip(DnDImportInformationTableDMTile{.name = "Empty", .tables = {{}}});
  expectRoundTrip(
      DnDImportSimpleTextDMTile{.name = "Rules", .content = "Roll initiative\nnow", .icon = 0, .color = 7});
  // Five bytes are not a multiple of three, so their base64 form needs padding; the zero byte and
  // the bytes above 0x7F must survive too.
  expectRoundTrip(DnDImportScrollableImageDMTile{.name = "Map",
                                                 .additionalInfo = "North",
                                                 .icon = 1,
                                                 .color = 2,
                                                 .image = {0xFF, 0xD8, 0x00, 0x7F, 0xFF}});
  // The last row covers text outside ASCII and an empty cell.
  expectRoundTrip(
      DnDImportGlossaryDropdownDMTile{.name = "Terms",
                                      .additionalInfo = "",
                                      .icon = 2,
                                      .color = 3,
                                      .dropdowns = {twoCells("Cover", "Half"), twoCells("Ü", "")}});
  expectRoundTrip(
      DnDImportCompendiumGroupDMTile{.name = "Undead",
                                     .additionalInfo = "Crypt",
                                     .icon = 5,
                                     .color = 4,
                                     .items = {{"Zombie", "monster", false}, {"Fireball", "spell", true}}});
  // Leaves the description unset, the one tile here for which that is allowed.
  expectRoundTrip(DnDImportCompendiumGroupDMTile{.name = "No info", .items = {}});
  expectRoundTrip(
      DnDImportTableEffect{.name = "Surges", .additionalInfo = "d4", .tables = {{twoCells("1", "Sparks")}}});
}

TEST(DnDImportDMTilesTest, OnlyTheCompendiumGroupMayLeaveOutItsDescription) {
  // Has no description on purpose; each case below adds the tile's own content, so that the
  // description is the only thing missing.
  const std::string common = R"("name": "Tile", "icon": 0, "color": 0)";
  expectRefused<DnDImportInformationTableDMTile>("{" + common + R"(, "tables": [[]]})", "additionalInfo");
  // This tile has no separate description: its required text is under "content".
  expectRefused<DnDImportSimpleTextDMTile>("{" + common + "}", "content");
  // "AAAA" is valid base64 for three zero bytes, so the image cannot be the cause of the refusal.
  expectRefused<DnDImportScrollableImageDMTile>("{" + common + R"(, "image": "AAAA"})", "additionalInfo");
  expectRefused<DnDImportGlossaryDropdownDMTile>("{" + common + R"(, "dropdowns": []})", "additionalInfo");
  const auto group = record::decodeFile<DnDImportCompendiumGroupDMTile>("{" + common + R"(, "items": []})");
  // Stops the test on failure, because the next line reads the decoded value.
  ASSERT_TRUE(group.ok()) << group.error().message;
  EXPECT_FALSE(group->additionalInfo);
}

TEST(DnDImportDMTilesTest, MalformedTilesAreRefusedAtTheFirstBadKey) {
  // Unlike the prefix in the test above, this one includes the description, so the refusal must
  // come from what follows it.
  const std::string common = R"("name": "Tile", "additionalInfo": "", "icon": 0, "color": 0)";
  expectRefused<DnDImportScrollableImageDMTile>("{" + common + R"(, "image": "not base64!"})", "image");
  expectRefused<DnDImportScrollableImageDMTile>("{" + common + "}", "image");
  // The path counts from zero, first the table and then the row within it.
  expectRefused<DnDImportInformationTableDMTile>(
      "{" + common + R"(, "tables": [[{"isHeader": true, "order": 0, "entries": []}]]})",
      "tables[0][0].startProb");
  // An empty object is not accepted in place of an empty list.
  expectRefused<DnDImportGlossaryDropdownDMTile>("{" + common + R"(, "dropdowns": {}})", "dropdowns");
  expectRefused<DnDImportCompendiumGroupDMTile>(
      "{" + common + R"(, "items": [{"name": "Zombie", "type": "monster"}]})", "items[0].isCustom");
  // The number 1 is not taken for true. The row lacks its other keys as well, but the wrong flag
  // is the fault reported.
  expectRefused<DnDImportTableEffect>(R"({"name": "E", "additionalInfo": "", "tables": [[{"isHeader": 1}]]})",
                                      "tables[0][0].isHeader");
}

TEST(DnDImportDMTilesTest, ReadersUseTheFirstTableOnly) {
  const DnDImportTableRow first = twoCells("First", "table");
  const DnDImportInformationTableDMTile twoTables{.name = "T",
                                                  .tables = {{first}, {twoCells("Second", "table")}}};
  EXPECT_EQ(twoTables.rows(), std::vector{first});
  // A tile without tables gives an empty list of rows, so its readers need no separate check.
  EXPECT_TRUE(DnDImportInformationTableDMTile{}.rows().empty());

  const DnDImportTableEffect effect{.name = "E", .tables = {{first}, {}}};
  // Must come before the dereference below, since this reader returns a pointer that can be null.
  ASSERT_NE(effect.rows(), nullptr);
  EXPECT_EQ(*effect.rows(), std::vector{first});
  // Null stands both for a first table without rows and, in the next check, for no table at all.
  EXPECT_EQ((DnDImportTableEffect{.name = "E", .tables = {{}}}).rows(), nullptr);
  EXPECT_EQ((DnDImportTableEffect{.name = "E", .tables = {}}).rows(), nullptr);
}

} // namespace
} // namespace velmora
