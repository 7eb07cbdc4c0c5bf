/*
 * Checks the equipment kinds against literal tables: their order, texts and colours, how text is
 * read back into a kind, and the icons. Each table-driven loop names its current row through
 * SCOPED_TRACE, so a failure tells which kind or input caused it. The icon test compares pixels
 * with the icons taken directly from ZiVUzeri and also captures the log.
 */
#include "framework/data/equipment/dnd_equipment_type.h"

#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorin {
namespace {

using EquipmentKind = DnDEquipmentType;
using platform::graphics::RenderingMode;

TEST(DnDEquipmentTypeTest, KindsCarryTheirTextsAndColours) {
  struct Row {
    EquipmentKind kind;
    const char* raw;
    const char* proper;
    const char* shortLetter;
    const char* plural;
    const char* emoji;
    int red;
    int green;
    int blue;
  };
  // The rows stand in declaration order, because the loop below compares them with allCases() by
  // position.
  const std::vector<Row> rows{
      {EquipmentKind::weapon, "weapon", "Weapon", "W", "Weapons", "\u2694\uFE0F", 213, 82, 55},
      {EquipmentKind::armor, "armor", "Armor", "A", "Armor", "\U0001F6E1", 53, 115, 195},
      {EquipmentKind::item, "item", "Item", "I", "Items", "\U0001F392", 107, 152, 63},
      {EquipmentKind::magicItem, "magicItem", "Magic Item", "M", "Magic Items", "\U0001F52E", 108, 194, 243},
  };
  // A fatal check: with differing sizes the loop would index allCases() beyond its end or leave
  // kinds untested.
  ASSERT_EQ(EquipmentKind::allCases().size(), rows.size());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    const Row& row = rows[position];
    SCOPED_TRACE(row.raw);
    EXPECT_EQ(EquipmentKind::allCases()[position], row.kind);
    EXPECT_EQ(row.kind.rawValue(), row.raw);
    EXPECT_EQ(row.kind.proper(), row.proper);
    EXPECT_EQ(row.kind.short_(), row.shortLetter);
    EXPECT_EQ(row.kind.plural(), row.plural);
    EXPECT_EQ(row.kind.emoji(), row.emoji);
    const auto color = row.kind.color();
    // Colour channels are fractions of 255, so a table value of 51 would read back as 0.2.
    EXPECT_DOUBLE_EQ(color.red(), row.red / 255.0);
    EXPECT_DOUBLE_EQ(color.green(), row.green / 255.0);
    EXPECT_DOUBLE_EQ(color.blue(), row.blue / 255.0);
    EXPECT_DOUBLE_EQ(color.alpha(), 1.0);
  }
  // Pins the weapon's red as a literal, 213 / 255, so that this check does not rest on the
  // division used in the loop.
  EXPECT_DOUBLE_EQ(EquipmentKind(EquipmentKind::weapon).color().red(), 0.8352941176470589);
  // The shield emoji is the bare code point: no variation selector follows it.
  EXPECT_EQ(EquipmentKind(EquipmentKind::armor).emoji().size(), 4U);
}

TEST(DnDEquipmentTypeTest, ReadingAKindTrimsAndIgnoresLetterCase) {
  struct Case {
    std::optional<std::string> text;
    std::optional<EquipmentKind> expected;
  };
  // The plural "weapons" and the hyphenated "Magic-Item" must fail, since only case and
  // surrounding white space are forgiven, not extra letters or other punctuation.
  const std::vector<Case> cases{
      {"  WEAPON\n", EquipmentKind::weapon},
      {"Weapon", EquipmentKind::weapon},
      {"weapons", std::nullopt},
      {"magicItem", EquipmentKind::magicItem},
      {" magic item ", EquipmentKind::magicItem},
      {"MAGICITEM", EquipmentKind::magicItem},
      {"Magic Items", std::nullopt},
      {"Magic-Item", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text.value_or("(none)"));
    EXPECT_EQ(EquipmentKind::actions().getEquipmentTypeFrom(test.text), test.expected);
  }
  // fromRawValue takes the exact raw value, "weapon"; the display name with its capital is no
  // match there, though getEquipmentTypeFrom accepts it.
  EXPECT_EQ(EquipmentKind::fromRawValue("Weapon"), std::nullopt);
}

TEST(DnDEquipmentTypeTest, FavouriteAndInsertAreTemplateIcons) {
  // Declared before the first icon is loaded, so that the final check for an empty log covers
  // every load in this test.
  platform::foundation::LogCapture log;
  const auto filled = ZiVUzeri(ZiVUzeri::filledStar).icon().pixels();
  const auto empty = ZiVUzeri(ZiVUzeri::star).icon().pixels();
  for (EquipmentKind kind : EquipmentKind::allCases()) {
    SCOPED_TRACE(kind.rawValue());
    EXPECT_EQ(kind.favorite(true).pixels(), filled);
    EXPECT_EQ(kind.favorite(false).pixels(), empty);
    EXPECT_EQ(kind.favorite(true).renderingMode(), RenderingMode::alwaysTemplate);
    EXPECT_EQ(kind.favorite(false).renderingMode(), RenderingMode::alwaysTemplate);
  }
  // Without this, the pixel checks above would also pass if both stars were the same picture.
  EXPECT_NE(filled, empty);
  const auto& insert = EquipmentKind::constants::insert();
  EXPECT_EQ(insert.pixels(), ZiVUzeri(ZiVUzeri::insert).icon().pixels());
  EXPECT_EQ(insert.renderingMode(), RenderingMode::alwaysTemplate);
  // Equal addresses show that both calls return the one stored image and not a new copy.
  EXPECT_EQ(&insert, &EquipmentKind::constants::insert());
  EXPECT_TRUE(log.lines().empty());
}

} // namespace
} // namespace quorin
