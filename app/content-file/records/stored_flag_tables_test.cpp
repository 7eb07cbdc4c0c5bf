// The writers' tables from a case of a rules enumeration to the stored field that records it, one
// row at a time: a case written alone sets the one field named here and reads back as itself. A
// table that stored one case in another's field would still round-trip when its reader made the
// same swap, so the field is checked by its stored name, not through the reader.

#include "app/content-file/records/dnd_import_custom_class.h"
#include "app/content-file/records/dnd_import_standard_weapon_properties.h"
#include "app/store/condition_ability_flags.h"
#include "app/store/stored_ability_flags.h"
#include "app/store/stored_monster_parts.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/equipment/weapon_property_details.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/writers/class_writer.h"
#include "app/writers/equipment_writers.h"
#include "app/writers/race_writers.h"
#include "app/writers/testing/writer_inputs.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDAlignment;
using quorin::DnDArmorType;
using quorin::DnDConditions;
using quorin::DnDSizes;
using quorin::DnDStats;
using quorin::DnDWeaponProperties;
using velmora::testing::insertNamed;
using velmora::testing::integerAttributes;
using velmora::testing::ScopedStore;
using velmora::testing::setFlagNames;
using Names = std::vector<std::string>;

// One row of a table: a case and the one stored flag it must set. Case is the enumeration's class,
// and the loops build an object of it from the plain value kept here.
template <class Case>
struct FlagRow {
  typename Case::Case value;
  // Spelled as setFlagNames reports it, which is not always the name of the case: deafened is
  // stored as "deaf".
  const char* storedField;
};

TEST(StoredFlagTables, EachWeaponPropertySetsItsOwnFieldAndReadsBackAsItself) {
  const FlagRow<DnDWeaponProperties> rows[] = {
      {DnDWeaponProperties::ammunition, "ammunition"},
      {DnDWeaponProperties::finesse, "finesse"},
      {DnDWeaponProperties::heavy, "heavy"},
      {DnDWeaponProperties::light, "light"},
      {DnDWeaponProperties::loading, "loading"},
      {DnDWeaponProperties::misfire, "misfire"},
      {DnDWeaponProperties::range, "range"},
      {DnDWeaponProperties::reach, "reach"},
      {DnDWeaponProperties::reload, "reload"},
      {DnDWeaponProperties::special, "special"},
      {DnDWeaponProperties::thrown, "thrown"},
      {DnDWeaponProperties::twoHanded, "twoHanded"},
      {DnDWeaponProperties::versatile, "versatile"},
      {DnDWeaponProperties::cleave, "cleave"},
      {DnDWeaponProperties::graze, "graze"},
      {DnDWeaponProperties::nick, "nick"},
      {DnDWeaponProperties::push, "push"},
      {DnDWeaponProperties::sap, "sap"},
      {DnDWeaponProperties::slow, "slow"},
      {DnDWeaponProperties::topple, "topple"},
      {DnDWeaponProperties::vex, "vex"},
  };
  // A case added to the enumeration without a row here makes the counts differ, 21 rows against 22
  // cases. The check is an EXPECT, so the rows present are still tried after it fails.
  EXPECT_EQ(std::size(rows), DnDWeaponProperties::allCases().size());
  ScopedStore store;
  for (const auto& row : rows) {
    const DnDWeaponProperties property(row.value);
    // All rows fail at the same source lines, so the trace is what tells which property was being
    // written.
    SCOPED_TRACE(property.rawValue());
    WeaponValues values;
    values.name = "Blade";
    // Every property's own values, so that each one listed is stored.
    values.standardProperties = {
        {property}, 30, 120, 6, "Jams.", "Odd.", std::make_shared<quorin::VLDice>(1, 10)};
    // The star unwraps the writer's result to the stored weapon, and the checks below look at the
    // properties record hanging from it.
    const CustomPWeapon* weapon = *mastermind(nullptr, values);
    const CustomPStandardWeaponProperties& stored = *weapon->weaponProperties();

    // The whole list of set flags is compared, so an extra flag fails just as a wrong one does.
    // For the thrown row the ranges, the reload count and the dice are handed over too, yet the
    // list must be exactly "thrown".
    EXPECT_EQ(setFlagNames(stored), Names{row.storedField});
    // The stored record is read back in two ways, by the function that works on the store and by
    // the content file's record, and both must return the one property written.
    EXPECT_EQ(weaponProperties(&stored)->properties, std::vector{property});
    EXPECT_EQ(DnDImportStandardWeaponProperties::fromStored(stored).toProperties(), std::vector{property});
  }
}

TEST(StoredFlagTables, EachClassArmourTypeSetsItsOwnFieldAndReadsBackAsItself) {
  const FlagRow<DnDArmorType> rows[] = {
      {DnDArmorType::light, "light"},
      {DnDArmorType::medium, "medium"},
      {DnDArmorType::heavy, "heavy"},
      {DnDArmorType::shield, "shield"},
  };
  // Four rows for four armour types; a fifth type fails here until it has a row.
  EXPECT_EQ(std::size(rows), DnDArmorType::allCases().size());
  ScopedStore store;
  platform::foundation::LogCapture log; // the class writer's console lines
  for (const auto& row : rows) {
    const DnDArmorType type(row.value);
    SCOPED_TRACE(type.rawValue());
    ClassValues values;
    values.name = "Guard";
    values.hitDie = 8;
    // A list of one, so that any other flag found set below comes from the writer and not from the
    // input.
    values.armorProficiencies = {type};
    CustomPClass* stored = *mastermind(nullptr, values);

    // Checked on the stored record before the content file's record is built from it, so a failure
    // here points at the writer and not at the reader.
    EXPECT_EQ(setFlagNames(*stored->armorProficiencies()), Names{row.storedField});
    const auto record = DnDImportCustomClass::fromStored(*stored, DnDImportCustomClass::Parts::reduced);
    // The record may be absent and is dereferenced next, so this must be an ASSERT; it ends the
    // test at this row instead of going on to the next.
    ASSERT_TRUE(record);
    EXPECT_EQ(record->armorProficiencies.toArmorTypes(), std::vector{type});
  }
}

TEST(StoredFlagTables, EachMonsterSizeAndAlignmentSetsItsOwnFieldAndReadsBackAsItself) {
  const FlagRow<DnDSizes> sizes[] = {
      {DnDSizes::tiny, "tiny"},   {DnDSizes::small, "small"}, {DnDSizes::medium, "medium"},
      {DnDSizes::large, "large"}, {DnDSizes::huge, "huge"},   {DnDSizes::gargantuan, "gargantuan"},
  };
  EXPECT_EQ(std::size(sizes), DnDSizes::allCases().size());
  // Unaligned and any alignment are no flags of their own.
  const FlagRow<DnDAlignment> alignments[] = {
      {DnDAlignment::lawfulGood, "lawfulGood"},      {DnDAlignment::neutralGood, "neutralGood"},
      {DnDAlignment::chaoticGood, "chaoticGood"},    {DnDAlignment::lawfulNeutral, "lawfulNeutral"},
      {DnDAlignment::neutralNeutral, "trueNeutral"}, {DnDAlignment::chaoticNeutral, "chaoticNeutral"},
      {DnDAlignment::lawfulEvil, "lawfulEvil"},      {DnDAlignment::neutralEvil, "neutralEvil"},
      {DnDAlignment::chaoticEvil, "chaoticEvil"},
  };
  ScopedStore store;
  // One monster serves all the rows below, unlike the weapons and classes above, which are written
  // anew for each row.
  CustomPMonster* monster = insertNamed<CustomPMonster>("Lurker");
  for (const auto& row : sizes) {
    const DnDSizes size(row.value);
    SCOPED_TRACE(size.rawValue());
    // Setting must replace what the row before left behind: after tiny, the small row has to leave
    // "small" alone and not "tiny" with "small". An ASSERT, because the sizes are dereferenced
    // right after it.
    ASSERT_TRUE(setStoredSizes({size}, *monster));
    EXPECT_EQ(setFlagNames(*monster->sizes()), Names{row.storedField});
    EXPECT_EQ(toSizes(*monster->sizes()), std::vector{size});
  }
  // The alignments have no count check as the sizes do, since the table leaves out the cases
  // without a flag; a new alignment with a flag needs its row added by hand. neutralNeutral is the
  // row whose names differ: it must set "trueNeutral".
  for (const auto& row : alignments) {
    const DnDAlignment alignment(row.value);
    SCOPED_TRACE(alignment.rawValue());
    ASSERT_TRUE(setStoredAlignments({alignment}, *monster));
    EXPECT_EQ(setFlagNames(*monster->alignments()), Names{row.storedField});
    EXPECT_EQ(toAlignments(*monster->alignments()), std::vector{alignment});
  }
}

// Read back in the trackers' own order, so a list of one is what shows each row.
TEST(StoredFlagTables, EachConditionAndAbilitySetsItsOwnFieldAndReadsBackAsItself) {
  const FlagRow<DnDConditions> conditions[] = {
      {DnDConditions::asleep, "asleep"},
      {DnDConditions::blinded, "blinded"},
      {DnDConditions::bloodied, "bloodied"},
      {DnDConditions::charmed, "charmed"},
      {DnDConditions::unconscious, "unconscious"},
      {DnDConditions::stunned, "stunned"},
      {DnDConditions::restrained, "restrained"},
      {DnDConditions::prone, "prone"},
      {DnDConditions::poisoned, "poisoned"},
      {DnDConditions::petrified, "petrified"},
      {DnDConditions::paralyzed, "paralyzed"},
      {DnDConditions::invisible, "invisible"},
      {DnDConditions::incapacitated, "incapacitated"},
      {DnDConditions::grappled, "grappled"},
      {DnDConditions::frightened, "frightened"},
      {DnDConditions::deafened, "deaf"},
      {DnDConditions::exhaustion, "exhaustion"},
      {DnDConditions::ablaze, "ablaze"},
      {DnDConditions::diseased, "diseased"},
      {DnDConditions::madness, "madness"},
      {DnDConditions::stressed, "stressed"},
  };
  // The conditions are counted through constants::all() and not allCases(); the 21 rows must match
  // its size.
  EXPECT_EQ(std::size(conditions), DnDConditions::constants::all().size());
  // The ability flags of a stat block and of a class's saving throws, by their stored names.
  struct AbilityRow {
    // FlagRow holds a single field name, but an ability is stored under two, one for each kind of
    // record, so it has a row type of its own.
    DnDStats::Case value;
    const char* statsField;
    const char* savingThrowsField;
  };
  const AbilityRow abilities[] = {
      {DnDStats::strength, "hasStr", "strength"},
      {DnDStats::dexterity, "hasDex", "dexterity"},
      {DnDStats::constitution, "hasCon", "constitution"},
      {DnDStats::intelligence, "hasInt", "intelligence"},
      {DnDStats::wisdom, "hasWis", "wisdom"},
      {DnDStats::charisma, "hasChr", "charisma"},
  };
  // One row drives both writers: strength must set "hasStr" in the stat block and "strength" in
  // the saving throws.
  EXPECT_EQ(std::size(abilities), DnDStats::constants::all().size());
  ScopedStore store;
  for (const auto& row : conditions) {
    const DnDConditions condition(row.value);
    SCOPED_TRACE(condition.rawValue());
    const VLCDConditions& stored = createCDConditions({condition});
    // The condition whose two names differ is deafened: written alone it must give "deaf" here and
    // still read back as deafened below.
    EXPECT_EQ(setFlagNames(stored), Names{row.storedField});
    EXPECT_EQ(getConditionsFrom(&stored), std::vector{condition});
  }
  for (const auto& row : abilities) {
    const DnDStats ability(row.value);
    SCOPED_TRACE(ability.rawValue());
    const VLCDStats& stored = createCDStats({ability});
    EXPECT_EQ(setFlagNames(stored), Names{row.statsField});
    EXPECT_EQ(getStatsFrom(&stored), std::vector{ability});
    // The same ability goes through the second writer, which hands back a pointer where the two
    // above are bound to references; it is checked for null before it is dereferenced.
    const CustomPSpecialEffectSavingThrows* savingThrows = createAbilityFlags({ability});
    ASSERT_NE(savingThrows, nullptr);
    EXPECT_EQ(setFlagNames(*savingThrows), Names{row.savingThrowsField});
    // Despite its name, statIndexes gives back abilities and not numbers, as the comparison with a
    // list of DnDStats shows.
    EXPECT_EQ(statIndexes(savingThrows), std::vector{ability});
  }
}

// Six numbers handed over in a fixed order, each distinct, so that two fields set from each other's
// place show.
TEST(StoredFlagTables, RaceAndSubraceSpeedsAndBonusesLandInTheirNamedFields) {
  // The values are given by position, so their order is part of the test: 33 is the third speed
  // and must land in "fly". Speeds run from 31 to 36 and bonuses from 1 to 6, so the two groups
  // share no number either.
  const RaceSpeeds speeds{31, 32, 33, 34, 35, 36};
  const AbilityBonuses bonuses{1, 2, 3, 4, 5, 6};
  // Keyed by stored name, so a swap of "fly" and "hover" shows as 34 and 33 under the wrong names,
  // whatever order the fields are listed in.
  const std::map<std::string, std::int64_t> storedSpeeds{{"speed", 31}, {"climb", 32},  {"fly", 33},
                                                         {"hover", 34}, {"burrow", 35}, {"swim", 36}};
  const std::map<std::string, std::int64_t> storedBonuses{{"strBonus", 1}, {"dexBonus", 2}, {"conBonus", 3},
                                                          {"intBonus", 4}, {"wisBonus", 5}, {"chrBonus", 6}};
  // The names to look up on the stored records; they must be the same six as the keys of the map
  // above, or the comparison fails.
  const Names speedFields{"speed", "climb", "fly", "hover", "burrow", "swim"};
  const Names bonusFields{"strBonus", "dexBonus", "conBonus", "intBonus", "wisBonus", "chrBonus"};
  ScopedStore store;
  platform::foundation::LogCapture log; // a subrace without a race says so on the console

  RaceValues raceValues;
  raceValues.name = "Reedfolk";
  raceValues.speeds = speeds;
  raceValues.abilityBonuses = bonuses;
  // The overload of mastermind follows from the type of the values: RaceValues gives a stored race
  // here, SubraceValues a stored subrace below.
  CustomPRace* race = *mastermind(nullptr, raceValues);
  // The speeds sit on a movement record reached from the race, the bonuses on the race itself, so
  // the two checks look at different records.
  EXPECT_EQ(integerAttributes(*race->movement(), speedFields), storedSpeeds);
  EXPECT_EQ(integerAttributes(*race, bonusFields), storedBonuses);
  const UVLRace readRace{true, std::nullopt, race, {}};
  // The reader must return the numbers in the order they were handed over, 31 to 36. This alone
  // would pass if writer and reader both swapped two fields; the check by name above would not.
  EXPECT_EQ(readRace.movementValues(), std::vector<std::int64_t>(speeds.begin(), speeds.end()));
  EXPECT_EQ(readRace.fixedAbilityBonuses(), std::vector<std::int64_t>(bonuses.begin(), bonuses.end()));

  // The subrace has its own writer and reader, so the race's checks say nothing about it; the same
  // twelve numbers go through again.
  SubraceValues subraceValues;
  subraceValues.name = "Bog Reedfolk";
  subraceValues.speeds = speeds;
  subraceValues.abilityBonuses = bonuses;
  CustomPSubrace* subrace = *mastermind(nullptr, subraceValues);
  EXPECT_EQ(integerAttributes(*subrace->movement(), speedFields), storedSpeeds);
  EXPECT_EQ(integerAttributes(*subrace, bonusFields), storedBonuses);
  const UVLSubrace readSubrace{true, std::nullopt, subrace, {}};
  // As for the race, the lists come back in the order of the input, speeds first and then bonuses.
  EXPECT_EQ(readSubrace.movementValues(), std::vector<std::int64_t>(speeds.begin(), speeds.end()));
  EXPECT_EQ(readSubrace.fixedAbilityBonuses(), std::vector<std::int64_t>(bonuses.begin(), bonuses.end()));
}

} // namespace
