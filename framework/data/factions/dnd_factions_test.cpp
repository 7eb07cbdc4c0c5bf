/*
 * Pins the faction catalogue: the order of its six cases, their display names, and the two ways
 * from text to a case. The strict way, fromRawValue, heeds letter case, while factionFromString
 * ignores it and also takes display names.
 */
#include "framework/data/factions/dnd_factions.h"

#include "platform/graphics/image.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(DnDFactionsTest, CasesNamesAndPositions) {
  const auto& all = DnDFactions::constants::all();
  ASSERT_EQ(all.size(), 6u);
  // noFaction must stay first, because its index of 0 is checked below.
  EXPECT_TRUE(all.front() == DnDFactions::noFaction);
  EXPECT_EQ(DnDFactions(DnDFactions::theZhentarim).index(), 5);
  EXPECT_EQ(DnDFactions(DnDFactions::noFaction).index(), 0);
  EXPECT_EQ(DnDFactions::actions().names(),
            (std::vector<std::string>{"No Faction", "The Harpers", "The Order Of The Gauntlet",
                                      "The Emerald Enclave", "The Lords' Alliance", "The Zhentarim"}));
  EXPECT_TRUE(DnDFactions::fromRawValue("theHarpers") == DnDFactions::theHarpers);
  // A raw value that differs by one capital letter finds nothing.
  EXPECT_FALSE(DnDFactions::fromRawValue("TheHarpers").has_value());
}

TEST(DnDFactionsTest, FactionFromText) {
  const DnDFactions::actions actions;
  struct Case {
    const char* text;
    std::optional<DnDFactions> expected;
  };
  // Empty text means noFaction, but a single space finds nothing, so no trimming takes place. The
  // apostrophe counts as well: "The Lords Alliance" fails without it.
  const Case cases[] = {
      {"", DnDFactions::noFaction},
      {" ", std::nullopt},
      {"No Faction", DnDFactions::noFaction},
      {"nofaction", DnDFactions::noFaction},
      {"THE ORDER OF THE GAUNTLET", DnDFactions::theOrderOfTheGauntlet},
      {"theOrderOfTheGauntlet", DnDFactions::theOrderOfTheGauntlet},
      {"the lords' alliance", DnDFactions::theLordsAlliance},
      {"The Lords Alliance", std::nullopt},
      {"The Harpers ", std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    EXPECT_EQ(actions.factionFromString(test.text), test.expected);
  }
}

TEST(DnDFactionsTest, NoFactionHasAnEmptyIcon) {
  EXPECT_TRUE(DnDFactions(DnDFactions::noFaction).icon().isEmpty());
}

} // namespace
} // namespace quorin
