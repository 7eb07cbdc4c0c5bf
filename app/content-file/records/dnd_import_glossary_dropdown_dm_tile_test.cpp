#include "app/content-file/records/dnd_import_glossary_dropdown_dm_tile.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

DnDImportTableRow rowOf(std::vector<std::string> cells, std::int64_t order = 0) {
  DnDImportTableRow row{.order = order};
  for (std::string& cell : cells)
    row.entries.push_back({.content = std::move(cell), .size = 6});
  return row;
}

TEST(DnDImportGlossaryDropdownDMTileTest, OnlyRowsOfTwoCellsGiveEntriesInRowOrder) {
  const DnDImportGlossaryDropdownDMTile glossary{
      .name = "Terms",
      .dropdowns = {rowOf({"Cover", "Half or three-quarters"}, 3), rowOf({"Lonely"}), rowOf({"A", "B", "C"}),
                    rowOf({}), rowOf({"Surprise", ""}, 0)},
  };
  using Entries = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(glossary.dropdownEntries(), (Entries{{"Cover", "Half or three-quarters"}, {"Surprise", ""}}));
  EXPECT_TRUE(DnDImportGlossaryDropdownDMTile{}.dropdownEntries().empty());
}

} // namespace
} // namespace velmora
