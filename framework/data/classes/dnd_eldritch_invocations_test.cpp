/*
 * Pins sample rows of the invocation table and the text lookup, so that a shifted row, a changed
 * display name or a lost old spelling fails a test.
 */
#include "framework/data/classes/dnd_eldritch_invocations.h"

#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(DnDEldritchInvocationsTest, Rows) {
  struct Row {
    DnDEldritchInvocations invocation;
    std::size_t position;
    const char* raw;
    const char* proper;
  };
  // The sample takes both ends of the table, the display names that differ from their raw value's
  // words, and a raw value whose misspelling must stay as it is.
  const Row cases[] = {
      {DnDEldritchInvocations::agonizingBlast, 0, "agonizingBlast", "Agonizing Blast"},
      {DnDEldritchInvocations::armorOfShadows, 1, "armorOfShadows", "Armor Of Shadows"},
      {DnDEldritchInvocations::devilsSight, 8, "devilsSight", "Devil's Sight"},
      {DnDEldritchInvocations::eyesOfTheRuneKeeper, 12, "eyesOfTheRuneKeeper", "Eyes Of The Rune Keeper"},
      {DnDEldritchInvocations::otherworldyLeap, 22, "otherworldyLeap", "Otherworldly Leap"},
      {DnDEldritchInvocations::sculpterOfFlesh, 24, "sculpterOfFlesh", "Sculpter Of Flesh"},
      {DnDEldritchInvocations::thiefOfFiveFates, 26, "thiefOfFiveFates", "Thief Of Five Fates"},
      {DnDEldritchInvocations::witchSight, 31, "witchSight", "Witch Sight"},
  };
  for (const Row& row : cases) {
    // Names the failing row in the output, since all rows share the same expectations.
    SCOPED_TRACE(row.raw);
    EXPECT_EQ(DnDEldritchInvocations::allCases()[row.position], row.invocation);
    EXPECT_EQ(row.invocation.rawValue(), row.raw);
    EXPECT_EQ(row.invocation.proper(), row.proper);
  }
}

TEST(DnDEldritchInvocationsTest, GetInvocationFromText) {
  struct Parsed {
    std::optional<std::string> text;
    std::optional<DnDEldritchInvocations> expected;
  };
  // "Devils Sight" finds nothing because "devils sight" equals neither "devil's sight" nor
  // "devilssight". A leading space also defeats the match, while any mix of upper and lower case
  // is accepted.
  const Parsed cases[] = {
      {"theifOfFiveFates", DnDEldritchInvocations::thiefOfFiveFates},
      {"THEIFOFFIVEFATES", DnDEldritchInvocations::thiefOfFiveFates},
      {"theif of five fates", DnDEldritchInvocations::thiefOfFiveFates},
      {"Devil's Sight", DnDEldritchInvocations::devilsSight},
      {"devilssight", DnDEldritchInvocations::devilsSight},
      {"Devils Sight", std::nullopt},
      {"Agonizing Blast", DnDEldritchInvocations::agonizingBlast},
      {" Agonizing Blast", std::nullopt},
      {"Otherworldly Leap", DnDEldritchInvocations::otherworldyLeap},
      {"Mire The Mind", DnDEldritchInvocations::mireTheMind},
      {std::nullopt, std::nullopt},
  };
  for (const Parsed& parsed : cases) {
    // The row without text still needs a printable label, and reading an empty optional directly
    // would be undefined.
    SCOPED_TRACE(parsed.text.value_or("(none)"));
    EXPECT_EQ(DnDEldritchInvocations::actions().getInvocationFrom(parsed.text), parsed.expected);
  }
}

} // namespace
} // namespace quorin
