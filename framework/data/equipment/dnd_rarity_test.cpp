/*
 * Checks that rarities keep their order, indexes and display names, and that text is read as a
 * rarity only when the whole of it matches. The order is part of the contract, since getIndexFrom
 * returns the declaration position.
 */
#include "framework/data/equipment/dnd_rarity.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorin {
namespace {

TEST(DnDRarityTest, RaritiesKeepTheirOrderIndexesAndDisplayNames) {
  const std::vector<std::pair<DnDRarity, const char*>> expected{
      {DnDRarity::common, "Common"},       {DnDRarity::uncommon, "Uncommon"},
      {DnDRarity::rare, "Rare"},           {DnDRarity::veryRare, "Very Rare"},
      {DnDRarity::legendary, "Legendary"}, {DnDRarity::sentient, "Sentient"},
      {DnDRarity::artifact, "Artifact"},   {DnDRarity::varies, "Varies"},
      {DnDRarity::unknown, "Unknown"}};
  ASSERT_EQ(DnDRarity::allCases().size(), expected.size());
  for (std::size_t position = 0; position < expected.size(); ++position) {
    const DnDRarity rarity = expected[position].first;
    EXPECT_EQ(DnDRarity::allCases()[position], rarity);
    EXPECT_EQ(rarity.proper(), expected[position].second);
    // The index must equal the position in this literal list, so moving a case in the .def list
    // fails here, for example legendary, which must stay at 4.
    EXPECT_EQ(DnDRarity::actions().getIndexFrom(rarity), static_cast<std::int64_t>(position));
  }
}

TEST(DnDRarityTest, ReadingARarityMatchesTheWholeTrimmedText) {
  struct Case {
    std::optional<std::string> text;
    std::optional<DnDRarity> expected;
  };
  // Both "veryrare" (raw value) and "very rare" (display name) are accepted, but "Very" and "rar"
  // show that a mere prefix is not enough.
  const std::vector<Case> cases{
      {"Legendary\n", DnDRarity::legendary},
      {"rare", DnDRarity::rare},
      {"Rare", DnDRarity::rare},
      {"  VERY RARE ", DnDRarity::veryRare},
      {"veryrare", DnDRarity::veryRare},
      {"Very-Rare", std::nullopt},
      {"Very", std::nullopt},
      {"rar", std::nullopt},
      {"unknown", DnDRarity::unknown},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text.value_or("(none)"));
    EXPECT_EQ(DnDRarity::actions().getRarityFrom(test.text), test.expected);
  }
  // The exact lookup knows "rare" only, so the capital letter is enough to miss.
  EXPECT_EQ(DnDRarity::fromRawValue("Rare"), std::nullopt);
}

} // namespace
} // namespace quorin
