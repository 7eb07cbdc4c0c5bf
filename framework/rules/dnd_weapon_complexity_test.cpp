/*
 * Fixes the order, raw values and display names of the weapon complexities, then checks parsing
 * and list filtering. Exact lookup by raw value and parsing that ignores letter case are tested
 * separately, because they differ on text such as "Martial".
 */
#include "framework/rules/dnd_weapon_complexity.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorin {
namespace {

TEST(DnDWeaponComplexityTest, CasesInOrderWithTheirTexts) {
  struct Row {
    DnDWeaponComplexity complexity;
    std::string raw;
    std::string proper;
  };
  const std::vector<Row> rows{
      {DnDWeaponComplexity::martial, "martial", "Martial"},
      {DnDWeaponComplexity::simple, "simple", "Simple"},
      {DnDWeaponComplexity::firearm, "firearm", "Firearm"},
  };
  // Guards the loop below, which reads allCases() at each position of the expected rows.
  ASSERT_EQ(DnDWeaponComplexity::allCases().size(), rows.size());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    // Adds the raw value to a failure message, since the loop's expectations share the same source
    // lines for every row.
    SCOPED_TRACE(rows[position].raw);
    EXPECT_EQ(DnDWeaponComplexity::allCases()[position], rows[position].complexity);
    EXPECT_EQ(rows[position].complexity.rawValue(), rows[position].raw);
    EXPECT_EQ(rows[position].complexity.proper(), rows[position].proper);
    EXPECT_EQ(DnDWeaponComplexity::fromRawValue(rows[position].raw), rows[position].complexity);
  }
  // Exact lookup is case-sensitive, so the display name is refused here, although
  // getWeaponComplexityFrom would accept it.
  EXPECT_EQ(DnDWeaponComplexity::fromRawValue("Martial"), std::nullopt);
}

TEST(DnDWeaponComplexityTest, ReadingAComplexityIgnoresLetterCaseButNotSpace) {
  struct Case {
    std::optional<std::string> text;
    std::optional<DnDWeaponComplexity> expected;
  };
  // Only letter case is forgiven: "SIMPLE" becomes "simple" and matches, while the trailing blank
  // in "martial " survives and prevents a match. Extra words fail as well, because the whole text
  // is compared.
  const std::vector<Case> cases{
      {"Firearm", DnDWeaponComplexity::firearm}, {"SIMPLE", DnDWeaponComplexity::simple},
      {"martial", DnDWeaponComplexity::martial}, {"martial ", std::nullopt},
      {"Simple Weapons", std::nullopt},          {std::nullopt, std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text.value_or("(none)"));
    EXPECT_EQ(DnDWeaponComplexity::actions().getWeaponComplexityFrom(test.text), test.expected);
  }
}

TEST(DnDWeaponComplexityTest, RemoveDropsEveryEntryOfTheComplexity) {
  using Complexities = std::vector<DnDWeaponComplexity>;
  // `simple` appears twice, apart, so removing only the first entry would fail; the two others
  // show that the order is kept.
  const Complexities given{DnDWeaponComplexity::simple, DnDWeaponComplexity::martial,
                           DnDWeaponComplexity::simple, DnDWeaponComplexity::firearm};
  EXPECT_EQ(DnDWeaponComplexity::actions().remove(DnDWeaponComplexity::simple, given),
            (Complexities{DnDWeaponComplexity::martial, DnDWeaponComplexity::firearm}));
}

} // namespace
} // namespace quorin
