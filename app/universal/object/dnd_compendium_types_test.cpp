/*
 * Pins the seven kinds, their order and their raw values, and checks that parsing and hashing
 * agree with those raw values. Adding, renaming or reordering an entry in the `.def` list fails
 * the first test.
 */
#include "app/universal/object/dnd_compendium_types.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(DnDCompendiumTypesTest, CasesInOrderWithTheirNamesAsRawValues) {
  const std::vector<std::string> expected{"spells", "monsters", "eldritchInvocations", "equipment",
                                          "feats",  "features", "compendium"};
  std::vector<std::string> raw;
  for (DnDCompendiumTypes kind : DnDCompendiumTypes::allCases()) {
    raw.push_back(kind.rawValue());
    EXPECT_EQ(DnDCompendiumTypes::fromRawValue(kind.rawValue()), kind);
    EXPECT_EQ(std::hash<DnDCompendiumTypes>{}(kind), std::hash<std::string>{}(kind.rawValue()));
  }
  EXPECT_EQ(raw, expected);
  EXPECT_EQ(DnDCompendiumTypes::allCases().front(), DnDCompendiumTypes::spells);
  EXPECT_EQ(DnDCompendiumTypes::allCases().back(), DnDCompendiumTypes::compendium);
}

TEST(DnDCompendiumTypesTest, ReadsOnlyTheExactRawValue) {
  // Near misses by letter case, an outer space, one extra letter or no text must all give
  // `nullopt`, so the lookup may neither trim nor fold case.
  for (const char* text :
       {"Spells", "SPELLS", " spells", "spells ", "eldritchinvocations", "", "compendiums"})
    EXPECT_EQ(DnDCompendiumTypes::fromRawValue(text), std::nullopt) << '"' << text << '"';
  EXPECT_EQ(DnDCompendiumTypes::fromRawValue("eldritchInvocations"), DnDCompendiumTypes::eldritchInvocations);
}

} // namespace
} // namespace velmora
