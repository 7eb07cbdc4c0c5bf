/*
 * Checks the flag-set records in three directions: lists of cases or positional flags are built
 * into records and encoded to JSON, records are turned back into lists, and JSON text is decoded.
 * A list comes back in the order of the record's keys, whatever order it was given in. Two kinds
 * of record behave differently throughout: in some an unset flag is absent from the file, in
 * others the flag is required and written as false. The movement record holds whole numbers, not
 * flags, and joins only the round-trip and decoding tests.
 */
#include "app/content-file/records/flag_set.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/record_expectations.h"
#include "app/content-file/records/dnd_import_alignment.h"
#include "app/content-file/records/dnd_import_armor_proficiencies.h"
#include "app/content-file/records/dnd_import_movement.h"
#include "app/content-file/records/dnd_import_sizes.h"
#include "app/content-file/records/dnd_import_skills.h"
#include "app/content-file/records/dnd_import_spell_caster_classes.h"
#include "app/content-file/records/dnd_import_stats.h"
#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using nlohmann::json;
using quorin::DnDAlignment;
using quorin::DnDArmorType;
using quorin::DnDSizes;
using quorin::DnDSkills;
using quorin::DnDStats;
using record::encode;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;

using velmora::testing::namesOf;

// The nine standard alignments have a key each. `any` has none and sets all nine, even beside
// other cases; `unaligned` has none and sets nothing, so a list of it alone encodes to an empty
// object.
TEST(FlagSetRecords, AlignmentsSetOnlyWhatIsListedUnlessAnyIs) {
  const json allNine = {{"lawfulGood", true},    {"neutralGood", true},    {"chaoticGood", true},
                        {"lawfulNeutral", true}, {"neutralNeutral", true}, {"chaoticNeutral", true},
                        {"lawfulEvil", true},    {"neutralEvil", true},    {"chaoticEvil", true}};
  struct Case {
    const char* name;
    std::vector<DnDAlignment> alignments;
    json written;
  };
  // The rows with nine and ten entries guard against telling "all" by the length of the list: nine
  // times `unaligned` must give no key, and ten times `neutralEvil` just one.
  const std::vector<Case> cases = {
      {"any", {DnDAlignment::any}, allNine},
      {"any among others", {DnDAlignment::lawfulGood, DnDAlignment::any}, allNine},
      {"the nine standard ones", DnDAlignment::constants::std(), allNine},
      // Nine entries are not all nine alignments: only distinct standard ones count.
      {"nine copies of unaligned", std::vector<DnDAlignment>(9, DnDAlignment::unaligned), json::object()},
      {"ten copies of one",
       std::vector<DnDAlignment>(10, DnDAlignment::neutralEvil),
       {{"neutralEvil", true}}},
      {"eight standard ones and unaligned",
       {DnDAlignment::lawfulGood, DnDAlignment::neutralGood, DnDAlignment::chaoticGood,
        DnDAlignment::lawfulNeutral, DnDAlignment::neutralNeutral, DnDAlignment::chaoticNeutral,
        DnDAlignment::lawfulEvil, DnDAlignment::neutralEvil, DnDAlignment::unaligned},
       {{"lawfulGood", true},
        {"neutralGood", true},
        {"chaoticGood", true},
        {"lawfulNeutral", true},
        {"neutralNeutral", true},
        {"chaoticNeutral", true},
        {"lawfulEvil", true},
        {"neutralEvil", true}}},
      {"unaligned", {DnDAlignment::unaligned}, json::object()},
      {"empty", {}, json::object()},
      {"two",
       {DnDAlignment::chaoticEvil, DnDAlignment::lawfulGood},
       {{"lawfulGood", true}, {"chaoticEvil", true}}},
  };
  for (const auto& c : cases) {
    // The row's name goes into the failure message, since the expectation below is the same line
    // for each row.
    SCOPED_TRACE(c.name);
    // JSON objects compare by key and value, so the order in which a row lists its keys has no
    // effect on the result.
    EXPECT_EQ(encode(DnDImportAlignment::fromAlignments(c.alignments)), c.written);
  }
}

TEST(FlagSetRecords, ListsTheSetCasesInKeyOrder) {
  DnDImportAlignment alignment = DnDImportAlignment::fromAlignments({DnDAlignment::any});
  // `any` does not survive the trip: it is stored as nine flags and comes back as the nine
  // standard cases.
  EXPECT_EQ(alignment.alignments(), DnDAlignment::constants::std());

  // An explicit false and a flag never given are both left out of the list; only true counts.
  const DnDImportStats stats{.strength = false, .wisdom = true, .charisma = true};
  EXPECT_EQ(stats.toStats(), (std::vector<DnDStats>{DnDStats::wisdom, DnDStats::charisma}));

  // Heavy comes before medium, as the keys are written, not as the armour types are declared.
  const auto armor = DnDImportArmorProficiencies::fromArmorTypes(
      {DnDArmorType::shield, DnDArmorType::medium, DnDArmorType::heavy, DnDArmorType::light});
  // The input order shield, medium, heavy, light comes back as light, heavy, medium, shield.
  EXPECT_EQ(armor.toArmorTypes(), (std::vector<DnDArmorType>{DnDArmorType::light, DnDArmorType::heavy,
                                                             DnDArmorType::medium, DnDArmorType::shield}));

  // `huge` is listed twice but has one flag, so it comes back once, and after `tiny`, whose key
  // stands earlier.
  const auto sizes = DnDImportSizes::fromSizes({DnDSizes::huge, DnDSizes::tiny, DnDSizes::huge});
  EXPECT_EQ(sizes.sizes(), (std::vector<DnDSizes>{DnDSizes::tiny, DnDSizes::huge}));

  const auto skills = DnDImportSkills::fromSkills({DnDSkills::survival, DnDSkills::acrobatics});
  EXPECT_EQ(skills.toSkills(), (std::vector<DnDSkills>{DnDSkills::acrobatics, DnDSkills::survival}));

  // `toClasses` gives pointers to class objects, so the comparison goes by name; the false cleric
  // flag gives no class, just like the flags left unset.
  const DnDImportSpellCasterClasses casters{.wizard = true, .cleric = false, .ranger = true};
  EXPECT_EQ(namesOf(casters.toClasses()), (std::vector<std::string>{"Wizard", "Ranger"}));
  // Classes made from flags are built-in ones, and no features have been loaded into their cache
  // yet.
  for (const auto& uvlClass : casters.toClasses()) {
    EXPECT_FALSE(uvlClass->isCustom);
    EXPECT_TRUE(uvlClass->cacheFeatures.empty());
  }
}

// Stats and skills leave unset flags out, so a record with none set is an empty object; armour and
// caster classes write each flag, false included.
TEST(FlagSetRecords, WritesTrueForMembersAndLeavesTheRestOut) {
  struct Case {
    const char* name;
    json written;
    json expected;
  };
  // Positional flags follow key order, and an array given too few values is filled with false:
  // `{false, true}` sets the second skill, `animalHandling`, and nothing after it. For the stats,
  // the first and sixth places are `strength` and `charisma`.
  const std::vector<Case> cases = {
      {"stats of any", encode(*DnDImportStats::fromStats(std::vector<DnDStats>{DnDStats::any})),
       json::object()},
      {"stats of six false flags", encode(DnDImportStats::fromFlags({})), json::object()},
      {"stats of flags",
       encode(DnDImportStats::fromFlags({true, false, false, false, false, true})),
       {{"strength", true}, {"charisma", true}}},
      {"skills of none", encode(DnDImportSkills::fromSkills({})), json::object()},
      {"skills of any", encode(DnDImportSkills::fromSkills({DnDSkills::any})), json::object()},
      {"skills of flags", encode(DnDImportSkills::fromFlags({false, true})), {{"animalHandling", true}}},
      {"armour of none",
       encode(DnDImportArmorProficiencies::fromArmorTypes({})),
       {{"light", false}, {"heavy", false}, {"medium", false}, {"shield", false}}},
      {"casters of none",
       encode(DnDImportSpellCasterClasses::fromClasses({})),
       {{"wizard", false},
        {"bard", false},
        {"sorcerer", false},
        {"warlock", false},
        {"cleric", false},
        {"druid", false},
        {"paladin", false},
        {"ranger", false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.written, c.expected);
  }
  // No list and an empty list both give no record, unlike a list of `any`, which gives a record
  // without flags. The dereference in the first row above relies on that difference.
  EXPECT_FALSE(DnDImportStats::fromStats(std::nullopt).has_value());
  EXPECT_FALSE(DnDImportStats::fromStats(std::vector<DnDStats>{}).has_value());
}

// A custom class sets a flag through its name, a standard one through its class case; a class that
// matches none of the eight keys is dropped.
TEST(FlagSetRecords, CasterClassesMatchBuiltInClassesByName) {
  // Declared first so that it is destroyed last: `homeMade` keeps a raw pointer to an object
  // inserted into this store's context.
  testing::ScopedStore store;
  auto* stored = store.context().insert<CustomPClass>();
  // Letter case and surrounding white space differ from "Cleric" on purpose; the cleric flag must
  // be set all the same.
  EXPECT_TRUE(stored->setName(std::string(" cLeric\n")).ok());
  const auto homeMade = std::make_shared<UVLClass>(UVLClass{true, std::nullopt, stored, {}});
  EXPECT_EQ(encode(DnDImportSpellCasterClasses::fromClasses({homeMade})), (json{{"wizard", false},
                                                                                {"bard", false},
                                                                                {"sorcerer", false},
                                                                                {"warlock", false},
                                                                                {"cleric", true},
                                                                                {"druid", false},
                                                                                {"paladin", false},
                                                                                {"ranger", false}}));

  auto cleric = std::make_shared<UVLClass>();
  cleric->classSTD = quorin::DnDClasses::cleric;
  auto fighter = std::make_shared<UVLClass>();
  fighter->classSTD = quorin::DnDClasses::fighter;
  // The fighter has no flag and leaves no trace, and the repeated cleric still comes back as one
  // class.
  const auto record = DnDImportSpellCasterClasses::fromClasses({fighter, cleric, cleric});
  EXPECT_EQ(encode(record)["cleric"], json(true));
  EXPECT_EQ(namesOf(record.toClasses()), (std::vector<std::string>{"Cleric"}));
}

// The values mix true, false and unset flags, so a codec that turned an explicit false into an
// absent key, or the reverse, would change the record.
TEST(FlagSetRecords, RoundTripEveryRecord) {
  expectRoundTrip(DnDImportStats{.strength = true, .dexterity = false, .charisma = true});
  expectRoundTrip(DnDImportStats{});
  // Eighteen flags, one per skill key, with true at both ends and in the middle of the first row,
  // so that a shift by one place would show.
  expectRoundTrip(DnDImportSkills::fromFlags({true, false, true, true, false, false, false, false, false,
                                              false, false, false, false, false, false, false, true, true}));
  expectRoundTrip(DnDImportSizes{.tiny = false, .gargantuan = true});
  expectRoundTrip(DnDImportAlignment::fromAlignments({DnDAlignment::any}));
  expectRoundTrip(DnDImportSpellCasterClasses{.wizard = true, .bard = false, .ranger = true});
  expectRoundTrip(
      DnDImportArmorProficiencies{.light = true, .heavy = false, .medium = true, .shield = false});
  // Zero and a negative speed are ordinary values here and must come back unchanged.
  expectRoundTrip(
      DnDImportMovement{.speed = 30, .climb = 0, .fly = 60, .hover = -1, .burrow = 5, .swim = 40});
}

// A missing key is accepted for stats, whose flags are optional, but refused for armour and
// movement, whose keys are required. The second argument of each refusal is the key at fault.
TEST(FlagSetRecords, ReadsMissingFlagsAsUnsetAndRefusesWrongKinds) {
  const auto empty = record::decodeFile<DnDImportStats>("{}");
  ASSERT_TRUE(empty.ok());
  EXPECT_TRUE(empty->toStats().empty());
  // Zeros count as present: the same record without its `hover` key is refused further down.
  const auto movement = record::decodeFile<DnDImportMovement>(
      R"({"speed": 0, "climb": 0, "fly": 0, "hover": 0, "burrow": 0, "swim": 0})");
  EXPECT_TRUE(movement.ok());

  // Nothing is converted between kinds: the number 1 is no Bool, "yes" and "true" are no Bools
  // either, and "30" is no number. In the skills case the valid `arcana` comes first, so the
  // refusal has to point at the later key.
  expectRefused<DnDImportStats>(R"({"strength": 1})", "strength");
  expectRefused<DnDImportSkills>(R"({"arcana": true, "stealth": "yes"})", "stealth");
  expectRefused<DnDImportAlignment>(R"({"chaoticEvil": [true]})", "chaoticEvil");
  expectRefused<DnDImportArmorProficiencies>(R"({"light": true, "heavy": true, "medium": true})", "shield");
  expectRefused<DnDImportArmorProficiencies>(
      R"({"light": "true", "heavy": true, "medium": true, "shield": true})", "light");
  expectRefused<DnDImportMovement>(R"({"speed": 30, "climb": 0, "fly": 0, "burrow": 0, "swim": 0})", "hover");
  expectRefused<DnDImportMovement>(
      R"({"speed": "30", "climb": 0, "fly": 0, "hover": 0, "burrow": 0, "swim": 0})", "speed");
}

} // namespace
} // namespace velmora
