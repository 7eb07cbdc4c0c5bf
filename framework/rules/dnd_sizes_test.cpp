/*
 * Pins the six sizes with their keys and indexes, and the two lookups by text and by number.
 */
#include "framework/rules/dnd_sizes.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(DnDSizesTest, CasesKeepTheirStoredOrderRawValuesAndIndexes) {
  const std::vector<std::string> raws{"tiny", "small", "medium", "large", "huge", "gargantuan"};
  ASSERT_EQ(DnDSizes::allCases().size(), raws.size());
  for (std::size_t position = 0; position < raws.size(); ++position) {
    const DnDSizes size = DnDSizes::allCases()[position];
    EXPECT_EQ(size.rawValue(), raws[position]);
    // The index must equal the list position, so reordering the cases fails here before numbers
    // stored elsewhere change their meaning.
    EXPECT_EQ(size.index(), static_cast<std::int64_t>(position));
    EXPECT_EQ(DnDSizes::fromRawValue(raws[position]), size);
  }
  EXPECT_EQ(DnDSizes::actions().allNames(),
            (std::vector<std::string>{"Tiny", "Small", "Medium", "Large", "Huge", "Gargantuan"}));
}

TEST(DnDSizesTest, RawValuesAreExactAndCaseSensitive) {
  // Unlike getSizeFrom below, the key lookup ignores neither letter case nor blanks.
  EXPECT_EQ(DnDSizes::fromRawValue("Tiny"), std::nullopt);
  EXPECT_EQ(DnDSizes::fromRawValue(" tiny"), std::nullopt);
  EXPECT_EQ(DnDSizes::fromRawValue(""), std::nullopt);
}

TEST(DnDSizesTest, GetSizeFromTextUsesTheLooseMatch) {
  struct Case {
    std::optional<std::string> text;
    std::optional<DnDSizes> expected;
  };
  // Covers blanks, tabs and line breaks at the ends, letter case, and both the plain and the
  // typographic apostrophe inside a word. "Med" and "Mediums" show that the whole name must match,
  // not a prefix.
  const std::vector<Case> cases{
      {" Gargantuan ", DnDSizes::gargantuan},
      {"MEDIUM", DnDSizes::medium},
      {"\tsmall\n", DnDSizes::small},
      {"Hu'ge", DnDSizes::huge},
      {"L\u2019arge", DnDSizes::large},
      {"Mediums", std::nullopt},
      {"Med", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(DnDSizes::actions().getSizeFrom(test.text), test.expected) << test.text.value_or("<none>");
  }
}

TEST(DnDSizesTest, GetSizeFromIndexAcceptsOnlyZeroToFive) {
  struct Case {
    std::optional<std::int64_t> index;
    std::optional<DnDSizes> expected;
  };
  // Tests both ends of the range and the first value beyond each: 0 and 5 are found, -1 and 6 are
  // not.
  const std::vector<Case> cases{
      {0, DnDSizes::tiny}, {5, DnDSizes::gargantuan},    {6, std::nullopt},
      {-1, std::nullopt},  {std::nullopt, std::nullopt},
  };
  for (const Case& test : cases) {
    // The -99 is only a label in the failure message for a missing index.
    EXPECT_EQ(DnDSizes::actions().getSizeFromIndex(test.index), test.expected) << test.index.value_or(-99);
  }
}

} // namespace
} // namespace quorin
