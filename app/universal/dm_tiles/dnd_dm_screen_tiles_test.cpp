/*
 * Pins the tables behind the DM-screen tiles: names, raw values, paragraph counts, matching and
 * icons. The expected rows are written out by hand, so a change to a tile list shows up here and
 * has to be made in both places.
 */
#include "app/universal/content_kind/dnd_dm_screen_tile_type.h"
#include "app/universal/dm_tiles/dnd_app_location_tiles.h"
#include "app/universal/dm_tiles/dnd_dm_screen_simple_text_tiles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmora {
namespace {

// The count catches a tile added or removed without a look at this test.
TEST(DnDAppLocationTiles, NamesAndMatchingByNameOrKeyUntrimmed) {
  ASSERT_EQ(DnDAppLocationTiles::all().size(), 6u);
  EXPECT_EQ(DnDAppLocationTiles(DnDAppLocationTiles::spellCards).name(), "Spell Cards");
  EXPECT_EQ(DnDAppLocationTiles(DnDAppLocationTiles::calculator).name(), "Calculator");
  EXPECT_EQ(DnDAppLocationTiles(DnDAppLocationTiles::featureCards).name(), "Feature Cards");
  // Covers a match by name, one by raw value, a leading blank that prevents a match, and no text
  // at all.
  const struct {
    std::optional<std::string> text;
    std::optional<DnDAppLocationTiles> tile;
  } cases[] = {
      {"monster cards", DnDAppLocationTiles::monsterCards},
      {"MONSTERCARDS", DnDAppLocationTiles::monsterCards},
      {" Calculator", std::nullopt},
      {"Calculator", DnDAppLocationTiles::calculator},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DnDAppLocationTiles::matching(c.text), c.tile) << c.text.value_or("<none>");
}

TEST(DnDDMScreenSimpleTextTiles, TitlesKeysParagraphsAndMatching) {
  const struct {
    DnDDMScreenSimpleTextTiles::Case tile;
    const char* title;
    std::size_t paragraphs;
  } rows[] = {
      {DnDDMScreenSimpleTextTiles::longJump, "Long Jump", 2},
      {DnDDMScreenSimpleTextTiles::highJump, "High Jump", 2},
      {DnDDMScreenSimpleTextTiles::suffocating, "Suffocating", 2},
      {DnDDMScreenSimpleTextTiles::concentration, "Concentration", 5},
      {DnDDMScreenSimpleTextTiles::thingsPlayersCanDoOnTheirTurn, "Things Players can do on their turn", 4},
      {DnDDMScreenSimpleTextTiles::surprise, "Surprise", 5},
      {DnDDMScreenSimpleTextTiles::squeezing, "Squeezing", 4},
      {DnDDMScreenSimpleTextTiles::falling, "Falling", 2},
  };
  // Together with the rows above, this makes sure that no tile goes unchecked.
  ASSERT_EQ(DnDDMScreenSimpleTextTiles::allCases().size(), std::size(rows));
  for (const auto& row : rows) {
    const DnDDMScreenSimpleTextTiles tile(row.tile);
    EXPECT_EQ(tile.title(), row.title);
    EXPECT_EQ(tile.key(), tile.rawValue());
    // Paragraphs are tied to tiles by position only, so a list that is missing or has moved shows
    // up as a wrong count, unless both lists are equally long.
    EXPECT_EQ(tile.texts().size(), row.paragraphs) << row.title;
    for (const std::string& paragraph : tile.texts())
      EXPECT_FALSE(paragraph.empty());
  }
  EXPECT_EQ(DnDDMScreenSimpleTextTiles::matching("things players can do on their turn"),
            DnDDMScreenSimpleTextTiles::thingsPlayersCanDoOnTheirTurn);
  EXPECT_EQ(DnDDMScreenSimpleTextTiles::matching("LONGJUMP"), DnDDMScreenSimpleTextTiles::longJump);
  EXPECT_EQ(DnDDMScreenSimpleTextTiles::matching("Falling "), std::nullopt);
}

// Two class tables and one general kind are checked by value; the loop then only asks that every
// kind's icon has a width, which a missing picture would not have.
TEST(DnDDMScreenTileType, ClassTablesShowTheirClassEmblemAndEveryKindHasOne) {
  using Kind = DnDDMScreenTileType;
  EXPECT_EQ(Kind(Kind::wizardClass).icon(), quorin::ZiVUzeri::wizard);
  EXPECT_EQ(Kind(Kind::rogueClass).icon(), quorin::ZiVUzeri::rogue);
  EXPECT_EQ(Kind(Kind::compendiumGroup).icon(), quorin::ZiVUzeri::fourSquare);
  for (const Kind kind : Kind::allCases())
    EXPECT_GT(kind.icon().icon().size().width, 0) << kind.rawValue();
}

} // namespace
} // namespace velmora
