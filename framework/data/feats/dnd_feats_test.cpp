/*
 * Pins the one feat and its raw value, which is matched with its letter case, so "Grappler" finds
 * nothing.
 */
#include "framework/data/feats/dnd_feats.h"

#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(DnDFeatsTest, PinnedCases) {
  EXPECT_EQ(DnDFeats(DnDFeats::grappler).rawValue(), "grappler");
  EXPECT_EQ(DnDFeats::constants::all(), std::vector<DnDFeats>{DnDFeats::grappler});
  EXPECT_FALSE(DnDFeats::fromRawValue("Grappler").has_value());
}

} // namespace
} // namespace quorin
