/*
 * Checks the split into creature types and humanoids, the display names at chosen positions, and
 * which texts the lookup accepts or refuses.
 */
#include "framework/data/classes/dnd_favored_enemies.h"

#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(DnDFavoredEnemiesTest, CreatureTypesThenHumanoids) {
  const auto& types = DnDFavoredEnemies::constants::all();
  const auto& humanoids = DnDFavoredEnemies::constants::humanoids();
  // The sizes are asserted, not just expected, because front() and back() below are undefined on
  // an empty list.
  ASSERT_EQ(types.size(), 13u);
  ASSERT_EQ(humanoids.size(), 45u);
  EXPECT_EQ(types.front(), DnDFavoredEnemies::aberrations);
  EXPECT_EQ(types.back(), DnDFavoredEnemies::undead);
  EXPECT_EQ(humanoids.front(), DnDFavoredEnemies::aasimar);
  EXPECT_EQ(humanoids.back(), DnDFavoredEnemies::troglodyte);
  // Joining the lists and comparing with every case proves that no kind is missing or listed
  // twice, and that all creature types come before the first humanoid.
  std::vector<DnDFavoredEnemies> joined = types;
  joined.insert(joined.end(), humanoids.begin(), humanoids.end());
  EXPECT_EQ(joined, DnDFavoredEnemies::allCases());
}

TEST(DnDFavoredEnemiesTest, Names) {
  const auto names = DnDFavoredEnemies::actions().names();
  ASSERT_EQ(names.size(), 58u);
  // The 13 creature types take positions 0 to 12, so position 18 is the sixth humanoid.
  EXPECT_EQ(names[18], "Dark One");
  EXPECT_EQ(names[33], "Half-Elf");
  EXPECT_EQ(names[34], "Half-Orc");
  EXPECT_EQ(DnDFavoredEnemies(DnDFavoredEnemies::githyanki).proper(), "Githyanki");
  EXPECT_EQ(DnDFavoredEnemies(DnDFavoredEnemies::lizardfolk).proper(), "Lizardfolk");
  const auto stdNames = DnDFavoredEnemies::actions().stdNames();
  ASSERT_EQ(stdNames.size(), 13u);
  EXPECT_EQ(stdNames.front(), "Aberrations");
  EXPECT_EQ(stdNames.back(), "Undead");
}

TEST(DnDFavoredEnemiesTest, GetFavoredEnemyFromText) {
  struct Parsed {
    std::optional<std::string> text;
    std::optional<DnDFavoredEnemies> expected;
  };
  // "Half Orc" fails because "half orc" matches neither "half-orc" nor "halforc": the hyphen may
  // be kept or the raw value used, but a space is a different text.
  const Parsed cases[] = {
      {"UNDEAD", DnDFavoredEnemies::undead},
      {"undead", DnDFavoredEnemies::undead},
      {"Undead", DnDFavoredEnemies::undead},
      {"HALF-ORC", DnDFavoredEnemies::halfOrc},
      {"halforc", DnDFavoredEnemies::halfOrc},
      {"dark one", DnDFavoredEnemies::darkOne},
      {"DARKONE", DnDFavoredEnemies::darkOne},
      {"Half Orc", std::nullopt},
      {" elf", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Parsed& parsed : cases) {
    SCOPED_TRACE(parsed.text.value_or("(none)"));
    EXPECT_EQ(DnDFavoredEnemies::actions().getFavoredEnemyFrom(parsed.text), parsed.expected);
  }
  // Raw value lookup is exact, so the capitalised form that getFavoredEnemyFrom accepts is refused
  // here.
  EXPECT_FALSE(DnDFavoredEnemies::fromRawValue("Undead").has_value());
}

} // namespace
} // namespace quorin
