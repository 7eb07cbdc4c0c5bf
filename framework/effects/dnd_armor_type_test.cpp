#include "framework/effects/dnd_armor_type.h"

#include <gtest/gtest.h>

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
  ASSERT_EQ(DnDArmorType::allCases().size(), rows.size());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    SCOPED_TRACE(rows[position].raw);
    EXPECT_EQ(DnDArmorType::allCases()[position], rows[position].type);
    EXPECT_EQ(rows[position].type.rawValue(), rows[position].raw);
    EXPECT_EQ(rows[position].type.proper(), rows[position].proper);
    EXPECT_EQ(DnDArmorType::fromRawValue(rows[position].raw), rows[position].type);
  }
  EXPECT_EQ(DnDArmorType::fromRawValue("Light Armor"), std::nullopt);
}

} // namespace
} // namespace quorin
