/*
 * Checks the joined text of a metamagic option against a table of names, descriptions and exact
 * results. Two rows leave one side empty to show that the line break stays.
 */
#include "framework/models/vl_metamagic_augment.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(VLMetamagicAugmentTest, ReadableIsNameLineBreakDescription) {
  struct Case {
    const char* name;
    const char* description;
    const char* readable;
  };
  const Case cases[] = {
      {"Careful Spell", "Protect some creatures.", "Careful Spell\r\nProtect some creatures."},
      // Nothing is trimmed or added, even around an empty description.
      {"Quickened Spell", "", "Quickened Spell\r\n"},
      {"", "Only text", "\r\nOnly text"},
  };
  for (const Case& example : cases) {
    // The last row has an empty name, so its trace text is empty too.
    SCOPED_TRACE(example.name);
    EXPECT_EQ(VLMetamagicAugment(example.name, example.description).readable(), example.readable);
  }
}

} // namespace
} // namespace quorin
