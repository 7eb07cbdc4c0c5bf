/*
 * Pins the key names, their count and a few positions, and checks that each name leads back to its
 * own key and that near misses in case or spacing find nothing.
 */
#include "sheets/vle_keys.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace vle {
namespace {

TEST(VLEKeysTest, RawValuesAreTheExactCaseNames) {
  const auto& all = VLEKeys::allCases();
  ASSERT_EQ(all.size(), 85U);
  EXPECT_EQ(all.front().rawValue(), "leftTitle");
  EXPECT_EQ(all[49].rawValue(), "title");
  EXPECT_EQ(all[81].rawValue(), "elementRowData");
  EXPECT_EQ(all.back().rawValue(), "barHeight");
  // A set drops duplicates, so equal sizes at the end prove that no two keys share a name.
  std::set<std::string_view> distinct;
  for (VLEKeys key : all) {
    EXPECT_EQ(VLEKeys::fromRawValue(key.rawValue()), key);
    distinct.insert(key.rawValue());
  }
  EXPECT_EQ(distinct.size(), all.size());

  EXPECT_EQ(VLEKeys::fromRawValue("leftTitle"), VLEKeys::leftTitle);
  EXPECT_EQ(VLEKeys::fromRawValue("LeftTitle"), std::nullopt);
  EXPECT_EQ(VLEKeys::fromRawValue("isNumberfield"), VLEKeys::isNumberfield);
  EXPECT_EQ(VLEKeys::fromRawValue("isNumberField"), std::nullopt);
  EXPECT_EQ(VLEKeys::fromRawValue("title "), std::nullopt);
}

} // namespace
} // namespace vle
