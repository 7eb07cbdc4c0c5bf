/*
 * Pins the file form of the slot block: which keys are written for a default and a filled record,
 * that both survive a round trip, and that a missing or mistyped key is refused under its own
 * name.
 */
#include "app/content-file/records/dnd_import_spell_slots.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/record_expectations.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using nlohmann::json;
using record::encode;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;

DnDImportSpellSlots filledSlots() {
  DnDImportSpellSlots slots;
  slots.level1E = 4;
  slots.level1P = "2/4";
  // A negative number and an empty text, like the optionals set to 0 below, have to come back as
  // they are.
  slots.level9E = -1;
  slots.level9P = "";
  slots.level3T = 3;
  slots.spellTotalsModified = true;
  slots.spellcastingAbility = 5;
  slots.spellcastingClasses = "Wizard, Cleric";
  slots.spellAttackBonus = 7;
  slots.spellSaveDC = 15;
  slots.spellSaveDCModified = true;
  slots.spellcastingAbilities = std::make_shared<DnDImportStats>(DnDImportStats{.intelligence = true});
  slots.level4TSR = 2;
  slots.level9ESR = 0;
  slots.cantrips = 4;
  slots.known = 12;
  slots.prepared = 0;
  return slots;
}

TEST(DnDImportSpellSlots, WritesTheRequiredKeysAndOnlyThePresentOptionalOnes) {
  const auto written = encode(DnDImportSpellSlots{});
  // The 36 are 18 for the E and P pairs, 9 for the T numbers and 9 from spellTotalsModified to
  // spellSaveDCModified.
  EXPECT_EQ(written.size(), 36u);
  for (const auto* key : {"level3E", "level3P", "level9T", "spellcastingClasses", "spellSaveDCModified"})
    EXPECT_TRUE(written.contains(key)) << key;

  const auto filled = encode(filledSlots());
  // The six are spellcastingAbilities, level4TSR, level9ESR, cantrips, known and prepared; two of
  // them hold 0 and still count.
  EXPECT_EQ(filled.size(), 36u + 6u);
  EXPECT_TRUE(filled.contains("level4TSR"));
  EXPECT_FALSE(filled.contains("level4ESR"));
  EXPECT_EQ(filled["spellcastingAbilities"], (json{{"intelligence", true}}));
}

TEST(DnDImportSpellSlots, RoundTripsWithAndWithoutOptionalKeys) {
  expectRoundTrip(DnDImportSpellSlots{});
  expectRoundTrip(filledSlots());
}

TEST(DnDImportSpellSlots, RefusesARecordMissingAnyRequiredKey) {
  const auto complete = encode(DnDImportSpellSlots{});
  // A default record encodes just the required keys, so erasing each in turn covers them all.
  for (const auto& [key, value] : complete.items()) {
    auto missing = complete;
    missing.erase(key);
    expectRefused<DnDImportSpellSlots>(missing.dump(), key);
  }
  auto wrongKind = complete;
  wrongKind["level5P"] = 5;
  expectRefused<DnDImportSpellSlots>(wrongKind.dump(), "level5P");
  // An optional key may be missing, but when present it must be of the right kind.
  wrongKind = complete;
  wrongKind["level3TSR"] = "3";
  expectRefused<DnDImportSpellSlots>(wrongKind.dump(), "level3TSR");
}

} // namespace
} // namespace velmora
