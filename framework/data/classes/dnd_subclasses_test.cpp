/*
 * Checks the built-in subclasses against tables written out by hand: names, titles and parent
 * classes in case order, lookup from user text and from raw values, and unlock levels. The first
 * and last tests compare their table's size with allCases() before looping, so a new subclass
 * fails them until it gets a row. SCOPED_TRACE names the row in every failure inside the loops.
 */
#include "framework/data/classes/dnd_subclasses.h"

#include "framework/data/testing/catalogue_checks.h"

#include "framework/rules/dnd_tags.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(DnDSubclassesTest, NamesTitlesAndParents) {
  struct Row {
    DnDSubclasses item;
    const char* proper;
    const char* fullName;
    DnDClasses parent;
  };
  const Row cases[] = {
      {DnDSubclasses::berserker, "Berserker", "Path of the Berserker", DnDClasses::barbarian},
      {DnDSubclasses::lore, "Lore", "College of Lore", DnDClasses::bard},
      {DnDSubclasses::life, "Life", "Life Domain", DnDClasses::cleric},
      {DnDSubclasses::land, "Land", "Circle of the Land", DnDClasses::druid},
      {DnDSubclasses::champion, "Champion", "Champion", DnDClasses::fighter},
      {DnDSubclasses::openHand, "Open Hand", "Way of the Open Hand", DnDClasses::monk},
      {DnDSubclasses::devotion, "Devotion", "Oath of Devotion", DnDClasses::paladin},
      {DnDSubclasses::hunter, "Hunter", "Hunter", DnDClasses::ranger},
      {DnDSubclasses::thief, "Thief", "Thief", DnDClasses::rogue},
      {DnDSubclasses::draconic, "Draconic", "Draconic", DnDClasses::sorcerer},
      {DnDSubclasses::theFiend, "The Fiend", "The Fiend", DnDClasses::warlock},
      {DnDSubclasses::evocation, "Evocation", "School of Evocation", DnDClasses::wizard},
  };
  // ASSERT rather than EXPECT, because the loop indexes allCases() by the table's positions and
  // must not run past its end.
  ASSERT_EQ(std::size(cases), DnDSubclasses::allCases().size());
  for (std::size_t position = 0; position < std::size(cases); ++position) {
    const Row& row = cases[position];
    SCOPED_TRACE(row.proper);
    // Row order matters: position n of the table must be case n of the catalogue.
    EXPECT_EQ(DnDSubclasses::allCases()[position], row.item);
    EXPECT_EQ(row.item.proper(), row.proper);
    EXPECT_EQ(row.item.fullName(), row.fullName);
    EXPECT_EQ(row.item.parent(), row.parent);
  }
}

TEST(DnDSubclassesTest, GetSubclassFromText) {
  struct Parsed {
    std::optional<std::string> text;
    std::optional<DnDSubclasses> expected;
  };
  // Text matches the short name or the full title, ignoring case and surrounding whitespace. Inner
  // spaces count, so "OPEN HAND" is found and "openhand" is not, and raw values such as "theFiend"
  // are no display text.
  const Parsed cases[] = {
      {"  way of the open hand \n", DnDSubclasses::openHand},
      {"OPEN HAND", DnDSubclasses::openHand},
      {"openhand", std::nullopt},
      {"theFiend", std::nullopt},
      {"the fiend", DnDSubclasses::theFiend},
      {"Berserker", DnDSubclasses::berserker},
      {"pATH OF THE bERSERKER", DnDSubclasses::berserker},
      {std::nullopt, std::nullopt},
  };
  for (const Parsed& parsed : cases) {
    SCOPED_TRACE(parsed.text.value_or("(none)"));
    EXPECT_EQ(DnDSubclasses::actions().getSubclassFrom(parsed.text), parsed.expected);
  }
  // The raw lookup is the reverse: it takes the raw spelling and refuses the display name.
  EXPECT_EQ(DnDSubclasses::fromRawValue("theFiend"), DnDSubclasses::theFiend);
  EXPECT_FALSE(DnDSubclasses::fromRawValue("The Fiend").has_value());
}

TEST(DnDSubclassesTest, UnlockLevelIsTheParentsAndTagsAreEmpty) {
  const std::pair<DnDSubclasses, std::int64_t> rows[] = {
      {DnDSubclasses::berserker, 3}, {DnDSubclasses::lore, 3},     {DnDSubclasses::life, 1},
      {DnDSubclasses::land, 2},      {DnDSubclasses::champion, 3}, {DnDSubclasses::openHand, 3},
      {DnDSubclasses::devotion, 3},  {DnDSubclasses::hunter, 3},   {DnDSubclasses::thief, 3},
      {DnDSubclasses::draconic, 1},  {DnDSubclasses::theFiend, 1}, {DnDSubclasses::evocation, 2},
  };
  ASSERT_EQ(std::size(rows), DnDSubclasses::allCases().size());
  for (const auto& [item, level] : rows) {
    SCOPED_TRACE(item.rawValue());
    EXPECT_EQ(item.unlockLevel(), level);
    // Ties the level to the parent class as well as to the table, so the two cannot drift apart.
    EXPECT_EQ(item.unlockLevel(), item.parent().subclassUnlockLevel());
    EXPECT_TRUE(item.tags().empty());
  }
}

} // namespace
} // namespace quorin
