/*
 * Pins the four armor types: their order and texts, the separate short names, the lenient text
 * lookup and the list helpers. The table-driven tests set a trace with the row's text, so a failed
 * check names its input.
 */
#include "framework/rules/dnd_armor_type.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorin {
namespace {

TEST(DnDArmorTypeTest, CasesInOrderWithTheirTexts) {
  struct Row {
    DnDArmorType type;
    std::string raw;
    std::string proper;
  };
  const std::vector<Row> rows{
      {DnDArmorType::light, "light", "Light Armor"},
      {DnDArmorType::medium, "medium", "Medium Armor"},
      {DnDArmorType::heavy, "heavy", "Heavy Armor"},
      {DnDArmorType::shield, "shield", "Shield"},
  };
  // Fatal, because the loop uses the row positions to index allCases().
  ASSERT_EQ(DnDArmorType::allCases().size(), rows.size());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    SCOPED_TRACE(rows[position].raw);
    EXPECT_EQ(DnDArmorType::allCases()[position], rows[position].type);
    EXPECT_EQ(rows[position].type.rawValue(), rows[position].raw);
    EXPECT_EQ(rows[position].type.proper(), rows[position].proper);
    EXPECT_EQ(DnDArmorType::fromRawValue(rows[position].raw), rows[position].type);
  }
  // Display names are not raw values; getArmorTypeFrom is the call that accepts both.
  EXPECT_EQ(DnDArmorType::fromRawValue("Light Armor"), std::nullopt);
}

TEST(DnDArmorTypeTest, ShortNamesAreTheirOwnList) {
  EXPECT_EQ(DnDArmorType::actions().allNames(),
            (std::vector<std::string>{"Light", "Medium", "Heavy", "Shield"}));
  EXPECT_EQ(DnDArmorType::constants::all(), DnDArmorType::allCases());
}

TEST(DnDArmorTypeTest, ReadingATypeIgnoresLetterCaseButNotSpace) {
  struct Case {
    std::optional<std::string> text;
    std::optional<DnDArmorType> expected;
  };
  // "Heavy" matches through the raw value "heavy", since the display name is "Heavy Armor". A
  // leading blank or trailing newline is enough to miss, so callers with untrimmed text get no
  // type.
  const std::vector<Case> cases{
      {"shield", DnDArmorType::shield},
      {"Shield", DnDArmorType::shield},
      {"Heavy", DnDArmorType::heavy},
      {"LIGHT ARMOR", DnDArmorType::light},
      {"medium", DnDArmorType::medium},
      {" heavy", std::nullopt},
      {"light\n", std::nullopt},
      {"Heavy Armour", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text.value_or("(none)"));
    EXPECT_EQ(DnDArmorType::actions().getArmorTypeFrom(test.text), test.expected);
  }
}

TEST(DnDArmorTypeTest, ListsLoseEveryEntryOfATypeAndReadAsDisplayNames) {
  using Types = std::vector<DnDArmorType>;
  const Types given{DnDArmorType::light, DnDArmorType::heavy, DnDArmorType::light};
  // Both light entries go, the first and the last.
  EXPECT_EQ(DnDArmorType::actions().remove(DnDArmorType::light, given), Types{DnDArmorType::heavy});
  // remove works on its own copy, so the source still has three entries.
  EXPECT_EQ(given.size(), 3U);
  // Removing a type that is not in the list gives an equal list.
  EXPECT_EQ(DnDArmorType::actions().remove(DnDArmorType::shield, given), given);
  EXPECT_EQ(DnDArmorType::actions().remove(DnDArmorType::shield, {}), Types{});

  EXPECT_EQ(DnDArmorType::actions().getStringFrom({DnDArmorType::medium, DnDArmorType::shield}),
            "Medium Armor, Shield");
  EXPECT_EQ(DnDArmorType::actions().getStringFrom({DnDArmorType::shield, DnDArmorType::shield}),
            "Shield, Shield");
  // An empty list gives empty text, with no separator.
  EXPECT_EQ(DnDArmorType::actions().getStringFrom({}), "");
}

} // namespace
} // namespace quorin
