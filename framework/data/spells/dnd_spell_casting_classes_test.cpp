/*
 * Checks the spell list catalogue: order, names, short codes and classes row by row, then lookup
 * by text and the joined short codes. It also sets the forgiving text lookup against the exact
 * lookup by raw value.
 */
#include "framework/data/spells/dnd_spell_casting_classes.h"

#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Lists = DnDSpellCastingClasses;

// Compares the two ways to get the full list; the order itself is pinned by the row test below.
TEST(DnDSpellCastingClassesTest, PinnedCases) {
  EXPECT_EQ(Lists::constants::all(), Lists::allCases());
}

TEST(DnDSpellCastingClassesTest, Rows) {
  struct Row {
    Lists list;
    const char* proper;
    const char* short_;
    DnDClasses correspondingClass;
  };
  const Row cases[] = {
      {Lists::wizard, "Wizard", "WIZ", DnDClasses::wizard},
      {Lists::bard, "Bard", "BARD", DnDClasses::bard},
      {Lists::sorcerer, "Sorcerer", "SORC", DnDClasses::sorcerer},
      {Lists::warlock, "Warlock", "WAR", DnDClasses::warlock},
      {Lists::cleric, "Cleric", "CLER", DnDClasses::cleric},
      {Lists::druid, "Druid", "DRU", DnDClasses::druid},
      {Lists::paladin, "Paladin", "PAL", DnDClasses::paladin},
      {Lists::ranger, "Ranger", "RANG", DnDClasses::ranger},
  };
  // The array position doubles as the expected case position, so the rows above must stay in
  // declaration order.
  for (std::size_t position = 0; position < std::size(cases); ++position) {
    const Row& row = cases[position];
    SCOPED_TRACE(row.proper);
    EXPECT_EQ(Lists::allCases()[position], row.list);
    EXPECT_EQ(row.list.proper(), row.proper);
    EXPECT_EQ(row.list.short_(), row.short_);
    EXPECT_EQ(row.list.correspondingClass(), row.correspondingClass);
  }
  // Comparing whole lists also fixes the count at eight; the loop alone would not notice a ninth
  // list.
  EXPECT_EQ(Lists::actions().allNames(), (std::vector<std::string>{"Wizard", "Bard", "Sorcerer", "Warlock",
                                                                   "Cleric", "Druid", "Paladin", "Ranger"}));
}

TEST(DnDSpellCastingClassesTest, GetCasterFromText) {
  struct Parsed {
    std::optional<std::string> text;
    std::optional<Lists> expected;
  };
  const Parsed cases[] = {
      {"WIZARD", Lists::wizard}, {"Wizard", Lists::wizard}, {"wizard", Lists::wizard},
      {" wizard", std::nullopt}, {"wizards", std::nullopt}, {std::nullopt, std::nullopt},
  };
  for (const Parsed& parsed : cases) {
    SCOPED_TRACE(parsed.text.value_or("(none)"));
    EXPECT_EQ(Lists::actions().getCasterFrom(parsed.text), parsed.expected);
  }
  // fromRawValue is exact: the capital W that getCasterFrom accepts is refused here, and so is a
  // trailing space.
  EXPECT_FALSE(Lists::fromRawValue("Wizard").has_value());
  EXPECT_FALSE(Lists::fromRawValue("wizard ").has_value());
}

TEST(DnDSpellCastingClassesTest, ReadableShorts) {
  const Lists::actions actions;
  // Sorcerer is declared after wizard but given first, which shows that the caller's order wins
  // over declaration order.
  EXPECT_EQ(actions.readableShorts({Lists::sorcerer, Lists::wizard}), "SORC, WIZ");
  EXPECT_EQ(actions.readableShorts({}), "");
  EXPECT_EQ(actions.readableShorts({Lists::bard, Lists::bard}), "BARD, BARD");
}

} // namespace
} // namespace quorin
