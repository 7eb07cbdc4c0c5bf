/*
 * Pins the four poison types, their keys, names and paragraph counts, and checks that the two
 * glossary lists line up.
 */
#include "framework/rules/dnd_poison_types.h"

#include "platform/foundation/text.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using P = DnDPoisonTypes;

TEST(DnDPoisonTypesTest, CasesKeepTheirOrderRawValuesNamesAndParagraphCounts) {
  struct Row {
    DnDPoisonTypes poison;
    std::string raw;
    std::string name;
    std::size_t paragraphs;
  };
  const std::vector<Row> rows{
      {P::contact, "contact", "Contact", 2},
      {P::ingested, "ingested", "Ingested", 3},
      {P::inhaled, "inhaled", "Inhaled", 3},
      {P::injury, "injury", "Injury", 2},
  };
  ASSERT_EQ(P::allCases().size(), rows.size());
  for (std::size_t position = 0; position < rows.size(); ++position) {
    const Row& row = rows[position];
    EXPECT_EQ(P::allCases()[position], row.poison);
    EXPECT_EQ(row.poison.rawValue(), row.raw);
    // Looking the key up again must lead back to the same case, which would fail if two rows
    // shared a key.
    EXPECT_EQ(P::fromRawValue(row.raw), row.poison);
    EXPECT_EQ(row.poison.name(), row.name);
    EXPECT_EQ(row.poison.description().size(), row.paragraphs) << row.raw;
  }
  EXPECT_EQ(P::fromRawValue("Contact"), std::nullopt);
}

TEST(DnDPoisonTypesTest, NamesAndDescriptionsAreParallelInNameOrder) {
  EXPECT_EQ(P::actions().names(), (std::vector<std::string>{"Contact", "Ingested", "Inhaled", "Injury"}));
  const std::vector<std::string> descriptions = P::actions().descriptions();
  ASSERT_EQ(descriptions.size(), 4u);
  const std::vector<std::string> ingested = DnDPoisonTypes(P::ingested).description();
  // Ingested is second in name order, hence position 1; its three paragraphs need exactly two
  // separators.
  EXPECT_EQ(descriptions[1], ingested[0] + "\r\n\r\n" + ingested[1] + "\r\n\r\n" + ingested[2]);
  for (std::size_t position = 0; position < descriptions.size(); ++position) {
    // Splitting undoes the join. Indexing allCases() with a position from the name-ordered list
    // works because both orders coincide for these four names.
    EXPECT_EQ(platform::foundation::split(descriptions[position], "\r\n\r\n"),
              P::allCases()[position].description());
  }
}

} // namespace
} // namespace quorin
