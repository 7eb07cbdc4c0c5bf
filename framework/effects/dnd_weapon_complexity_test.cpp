#include "framework/effects/dnd_weapon_complexity.h"

#include <gtest/gtest.h>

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
  ASSERT_EQ(DnDWeaponComplexity::allCases().size(), rows.size());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    SCOPED_TRACE(rows[position].raw);
    EXPECT_EQ(DnDWeaponComplexity::allCases()[position], rows[position].complexity);
    EXPECT_EQ(rows[position].complexity.rawValue(), rows[position].raw);
    EXPECT_EQ(rows[position].complexity.proper(), rows[position].proper);
    EXPECT_EQ(DnDWeaponComplexity::fromRawValue(rows[position].raw), rows[position].complexity);
  }
  EXPECT_EQ(DnDWeaponComplexity::fromRawValue("Martial"), std::nullopt);
}

} // namespace
} // namespace quorin
