/*
 * Checks the one feat record field by field, then the lookup by name, including the inputs that
 * must find nothing.
 */
#include "framework/data/feats/dnd_feats.h"

#include "framework/models/vl_feat.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(DnDFeatRecordsTest, GrapplerRecord) {
  const VLFeat record = DnDFeats(DnDFeats::grappler).object();
  EXPECT_EQ(record.name(), "Grappler");
  EXPECT_EQ(record.modArray(), (std::vector<std::int64_t>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(record.requirements(), (std::vector<std::int64_t>{13, 0, 0, 0, 0, 0}));
  EXPECT_EQ(record.preReqNote(), "Prerequisite : 13 Strength");
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(record.shortDesc().rfind("You’ve", 0), 0u);
  EXPECT_NE(record.shortDesc().find("You gain the following benefits:"), std::string::npos);
  const std::string& benefits = record.benefits();
  EXPECT_EQ(benefits.rfind("- ", 0), 0u);
  EXPECT_NE(benefits.find(" \r\n\r\n- "), std::string::npos);
  EXPECT_NE(benefits.find("don’t"), std::string::npos);
  // Counts the blank-line separators and adds one: two separators make three paragraphs.
  std::size_t paragraphs = 1;
  for (std::size_t at = benefits.find("\r\n\r\n"); at != std::string::npos;
       at = benefits.find("\r\n\r\n", at + 1))
    ++paragraphs;
  EXPECT_EQ(paragraphs, 3u);
}

TEST(DnDFeatRecordsTest, FindsTheFeatByItsRecordName) {
  const DnDFeats::actions actions;
  for (const char* text : {"Grappler", "grappler", "GRAPPLER"})
    EXPECT_TRUE(actions.getFeatFrom(std::string(text)) == DnDFeats::grappler) << text;
  EXPECT_FALSE(actions.getFeatFrom(std::nullopt).has_value());
  // A trailing space is enough to miss, since the lookup does not trim.
  EXPECT_FALSE(actions.getFeatFrom(std::string("Grappler ")).has_value());
  EXPECT_FALSE(actions.getFeatFrom(std::string("Alert")).has_value());
  // The record name is not the raw value, so the two lookups are not interchangeable.
  EXPECT_FALSE(DnDFeats::fromRawValue("Grappler").has_value());
}

} // namespace
} // namespace quorin
