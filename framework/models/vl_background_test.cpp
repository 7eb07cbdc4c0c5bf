/*
 * Checks that a background's readable text is the same for an empty and a filled record, and that
 * a copy keeps the fields compared here and shares its equipment option objects.
 */
#include "framework/models/vl_background.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorin {
namespace {

TEST(VLBackgroundTest, ReadableIsAlwaysTheFixedText) {
  const VLBackground empty("", "", {}, 0, {}, {}, {}, {}, {}, {}, {});
  const auto option = std::make_shared<VLStartingEquipmentOption>();
  const VLBackground full("Acolyte", "Served a temple.", {DnDSkills::insight, DnDSkills::religion}, 1,
                          {DnDSkills::history, DnDSkills::arcana}, {"Calm"}, {"Faith"}, {"My temple"},
                          {"Rigid"}, {DnDFeatures::evocationSavant}, {option});
  EXPECT_EQ(empty.readable(), "content here");
  EXPECT_EQ(full.readable(), "content here");

  // Copies hold the same equipment options.
  const VLBackground copy = full;
  ASSERT_EQ(copy.startingEquipment().size(), 1u);
  // Compares pointers, so a copy that cloned the option would fail here even with equal contents.
  EXPECT_EQ(copy.startingEquipment()[0], option);
  EXPECT_EQ(copy.selectSkills(), (std::vector<DnDSkills>{DnDSkills::history, DnDSkills::arcana}));
  EXPECT_EQ(copy.numChoices(), 1);
}

} // namespace
} // namespace quorin
