/*
 * Pins the links between features and their owners from both sides: parents() from a feature,
 * getFeaturesFor() and features() from an owner. The expected lists and counts are written out by
 * hand, so a change to the catalogue's assignments shows up here as a changed number or name. Most
 * comparisons are on vectors of names or raw values, which makes order part of what is tested. The
 * featuresOf helpers take a FeatureParent, and its implicit constructors let the tests hand them
 * any kind of owner directly.
 */
#include "framework/data/classes/feature_parent.h"

#include "framework/data/classes/dnd_features.h"
#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace quorin {
namespace {

using testing::rawValuesOf;
using Raws = std::vector<std::string>;

// Keeps the order of parents(), so comparing the result also checks the order in which a feature
// lists its owners.
std::vector<std::string> parentNamesOf(const std::vector<FeatureParent>& parents) {
  std::vector<std::string> names;
  for (const FeatureParent& parent : parents)
    names.push_back(parent.proper());
  return names;
}

// Without a level argument the features come in catalogue order.
std::vector<DnDFeatures> featuresOf(const FeatureParent& parent) {
  return DnDFeatures::actions().getFeaturesFor(parent);
}

// Passing a level, even an empty one, is a different query: its results can come in another order
// than the overload without a level gives.
std::vector<DnDFeatures> featuresOf(const FeatureParent& parent, std::optional<std::int64_t> level) {
  return DnDFeatures::actions().getFeaturesFor(parent, level);
}

TEST(FeatureParentTest, OwnersAnswerWithTheirDisplayName) {
  EXPECT_EQ(FeatureParent(DnDClasses(DnDClasses::barbarian)).proper(), "Barbarian");
  EXPECT_EQ(FeatureParent(DnDSubclasses(DnDSubclasses::openHand)).proper(), "Open Hand");
  EXPECT_EQ(FeatureParent(DnDRaces(DnDRaces::halfElf)).proper(), "Half-Elf");
  EXPECT_EQ(FeatureParent(DnDSubraces(DnDSubraces::highElf)).proper(), "High Elf");
  EXPECT_EQ(FeatureParent(DnDBackgrounds(DnDBackgrounds::acolyte)).proper(), "Acolyte");
  EXPECT_EQ(FeatureParent(DnDEquipment(DnDEquipment::robeOfStars)).proper(), "Robe Of Stars");
}

// The expected order is the feature's own listing of owners, neither alphabetical nor grouped:
// Barbarian, Ranger, Fighter, Paladin, Monk for the extra attack at level 5.
TEST(FeatureParentTest, ParentsFollowTheCatalogue) {
  EXPECT_EQ(parentNamesOf(DnDFeatures(DnDFeatures::level5ExtraAttack).parents()),
            (Raws{"Barbarian", "Ranger", "Fighter", "Paladin", "Monk"}));
  EXPECT_EQ(parentNamesOf(DnDFeatures(DnDFeatures::fireDamageResistance).parents()),
            (Raws{"Brass Dragonborn", "Gold Dragonborn", "Red Dragonborn"}));
  EXPECT_EQ(parentNamesOf(DnDFeatures(DnDFeatures::feyAncestry).parents()), (Raws{"Elf", "Half-Elf"}));
  EXPECT_EQ(parentNamesOf(DnDFeatures(DnDFeatures::chooseDeity).parents()), (Raws{"Life"}));
  EXPECT_EQ(parentNamesOf(DnDFeatures(DnDFeatures::robeOfStarsProperties).parents()),
            (Raws{"Robe Of Stars"}));
  // These features exist in the catalogue but belong to nobody. A name that suggests an item is
  // not enough, as carpetOfFlyingProperties shows.
  for (DnDFeatures unowned :
       {DnDFeatures::darkvision, DnDFeatures::hordeBreaker, DnDFeatures::favoredEnemy,
        DnDFeatures::newImprovedFavoredEnemy, DnDFeatures::carpetOfFlyingProperties, DnDFeatures::archery,
        DnDFeatures::twinned, DnDFeatures::necroticDamageResistance}) {
    EXPECT_TRUE(unowned.parents().empty()) << unowned.rawValue();
  }
}

// Sorts every feature into no owner, one owner or several. Only the first and last groups are
// pinned, so adding a feature without parents changes the 137, and giving an owned feature a
// second parent extends the set.
TEST(FeatureParentTest, HowManyOwnersEachFeatureHas) {
  std::size_t unowned = 0;
  std::set<std::string> shared;
  for (DnDFeatures feature : DnDFeatures::allCases()) {
    const std::size_t owners = feature.parents().size();
    if (owners == 0) ++unowned;
    if (owners > 1) shared.insert(feature.rawValue());
  }
  EXPECT_EQ(unowned, 137u);
  EXPECT_EQ(shared, (std::set<std::string>{
                        "level5ExtraAttack", "fireDamageResistance", "acidDamageResistance",
                        "acidBreathWeapon", "lightningDamageResistance", "lightningBreathWeapon",
                        "fireBreathWeaponCone", "coldDamageResistance", "coldBreathWeapon", "feyAncestry"}));
}

// Every owner of a kind, its feature count, and the features the kind owns between them.
template <typename Owner>
std::set<std::string> ownedByAny(std::vector<std::size_t>& counts) {
  // A set, so a feature shared by several owners of the kind counts once here but once per owner
  // in counts. The counts are appended in allCases() order, so the caller passes an empty vector.
  std::set<std::string> owned;
  for (Owner owner : Owner::allCases()) {
    const std::vector<DnDFeatures> features = featuresOf(owner);
    counts.push_back(features.size());
    for (DnDFeatures feature : features)
      owned.insert(feature.rawValue());
  }
  return owned;
}

TEST(FeatureParentTest, FeatureCountsPerOwner) {
  std::vector<std::size_t> classes, subclasses, races, subraces, backgrounds;
  // The per-class counts below add up to 103; level5ExtraAttack sits in five classes and is
  // counted once here, which leaves 103 - 4 = 99.
  EXPECT_EQ(ownedByAny<DnDClasses>(classes).size(), 99u);
  EXPECT_EQ(ownedByAny<DnDSubclasses>(subclasses).size(), 60u);
  // The race counts add up to 26, and feyAncestry, owned by both Elf and Half-Elf, brings the
  // union down to 25.
  EXPECT_EQ(ownedByAny<DnDRaces>(races).size(), 25u);
  EXPECT_EQ(ownedByAny<DnDSubraces>(subraces).size(), 18u);
  EXPECT_EQ(ownedByAny<DnDBackgrounds>(backgrounds).size(), 2u);
  // In case order: barbarian, bard, cleric, druid, fighter, monk, paladin, ranger, rogue, sorcerer,
  // warlock, wizard, as the catalogue assigns them.
  std::vector<std::size_t> expectedClasses;
  // Walking allCases() puts the expected counts in case order whatever order the map is written
  // in. A case missing from the map makes at() throw, which fails the test.
  for (DnDClasses type : DnDClasses::allCases()) {
    static const std::map<std::string, std::size_t> perClass{
        {"barbarian", 12}, {"bard", 9},    {"cleric", 3}, {"druid", 5},    {"fighter", 7}, {"monk", 21},
        {"paladin", 11},   {"ranger", 10}, {"rogue", 11}, {"sorcerer", 3}, {"warlock", 7}, {"wizard", 4}};
    expectedClasses.push_back(perClass.at(type.rawValue()));
  }
  EXPECT_EQ(classes, expectedClasses);
  std::vector<std::size_t> expectedSubclasses;
  for (DnDSubclasses subclass : DnDSubclasses::allCases()) {
    static const std::map<std::string, std::size_t> perSubclass{
        {"evocation", 5}, {"berserker", 4}, {"lore", 4},     {"draconic", 5}, {"hunter", 4}, {"openHand", 4},
        {"champion", 5},  {"thief", 5},     {"theFiend", 5}, {"devotion", 5}, {"land", 6},   {"life", 8}};
    expectedSubclasses.push_back(perSubclass.at(subclass.rawValue()));
  }
  EXPECT_EQ(subclasses, expectedSubclasses);
  std::vector<std::size_t> expectedRaces;
  for (DnDRaces race : DnDRaces::allCases()) {
    static const std::map<std::string, std::size_t> perRace{
        {"dragonborn", 0}, {"dwarf", 5},    {"elf", 3},   {"gnome", 2},   {"halfElf", 4},
        {"halfOrc", 3},    {"halfling", 3}, {"human", 1}, {"tiefling", 5}};
    expectedRaces.push_back(perRace.at(race.rawValue()));
  }
  EXPECT_EQ(races, expectedRaces);
  // Hill dwarf and lightfoot own one feature, high elf three, and the rest two. A new subrace is
  // therefore expected to own two unless it is named here.
  std::vector<std::size_t> expectedSubraces;
  for (DnDSubraces subrace : DnDSubraces::allCases())
    expectedSubraces.push_back(subrace == DnDSubraces::hillDwarf || subrace == DnDSubraces::lightfoot ? 1
                               : subrace == DnDSubraces::highElf                                      ? 3
                                                                                                      : 2);
  EXPECT_EQ(subraces, expectedSubraces);
  // Braces make a list holding the single count 2, for the one background; parentheses would make
  // two zeros.
  EXPECT_EQ(backgrounds, std::vector<std::size_t>{2});
}

// Goes from feature to item by name: "robeOfStarsProperties" without its last ten letters is
// "robeOfStars", the raw value of the item that owns it.
TEST(FeatureParentTest, ItemsOwnTheirOwnProperties) {
  std::size_t itemOwned = 0;
  for (DnDFeatures feature : DnDFeatures::allCases()) {
    const std::string raw = feature.rawValue();
    // The ending is cut without looking at it. For a raw value shorter than ten letters, such as
    // "rage", the unsigned subtraction wraps to a huge length and substr returns the whole text.
    const std::string itemRaw = raw.substr(0, raw.size() - std::string("Properties").size());
    const std::optional<DnDEquipment> item = DnDEquipment::fromRawValue(itemRaw);
    // Passes over names that lead to no item and items that own nothing.
    if (!item || featuresOf(*item).empty()) continue;
    SCOPED_TRACE(raw);
    // The item must own exactly this one feature, not merely include it.
    EXPECT_EQ(rawValuesOf(featuresOf(*item)), Raws{raw});
    ++itemOwned;
  }
  // Without this count the loop would also pass if it skipped every feature.
  EXPECT_EQ(itemOwned, 17u);
  EXPECT_EQ(rawValuesOf(featuresOf(DnDEquipment(DnDEquipment::robeOfStars))), Raws{"robeOfStarsProperties"});
}

TEST(FeatureParentTest, FeaturesOfAnOwnerInCatalogueOrder) {
  EXPECT_EQ(rawValuesOf(featuresOf(DnDClasses(DnDClasses::barbarian))),
            (Raws{"rage", "barbarianUnarmoredDefense", "dangerSense", "recklessAttack", "level5ExtraAttack",
                  "fastMovement", "feralInstinct", "brutalCritical", "relentlessRage", "persistentRage",
                  "indomitableMight", "primalChampion"}));
  // The race itself owns nothing; breath weapons and damage resistances belong to its subraces,
  // such as Gold Dragonborn.
  EXPECT_TRUE(featuresOf(DnDRaces(DnDRaces::dragonborn)).empty());
  EXPECT_EQ(rawValuesOf(featuresOf(DnDSubraces(DnDSubraces::highElf))),
            (Raws{"elfWeaponTraining", "highElfCantrip", "chooseOneLanguage"}));
  EXPECT_EQ(rawValuesOf(featuresOf(DnDBackgrounds(DnDBackgrounds::acolyte))),
            (Raws{"shelterOfTheFaithful", "chooseTwoLanguages"}));
}

// Covers the lookup with a level: which features are let through, and in which order.
TEST(FeatureParentTest, FeaturesUpToALevel) {
  struct UpTo {
    FeatureParent owner;
    std::optional<std::int64_t> level;
    Raws expected;
  };
  // With no level, every feature comes back in plain text order of raw values, so
  // "level11ExtraAttack" and "level20ExtraAttack" precede "level5ExtraAttack". With a level, later
  // features drop out: the tiefling has five at 20 and three at 1. The high elf rows show that
  // some features pass any level, even -3, while highElfCantrip appears only from 1. The order
  // also changes with a level: at 20 the tiefling's Hellish Rebuke precedes Darkness, and with
  // none it follows it.
  const std::vector<UpTo> cases{
      {DnDClasses(DnDClasses::fighter),
       5,
       {"fighterFightingStyle", "secondWind", "actionSurge", "level5ExtraAttack"}},
      {DnDClasses(DnDClasses::fighter),
       std::nullopt,
       {"actionSurge", "fighterFightingStyle", "indomitable", "level11ExtraAttack", "level20ExtraAttack",
        "level5ExtraAttack", "secondWind"}},
      {DnDRaces(DnDRaces::tiefling),
       std::nullopt,
       {"hellishResistance", "infernalLegacyDarkness", "infernalLegacyHellishRebuke",
        "infernalLegacyThaumaturgy", "tieflingDarkvision"}},
      {DnDRaces(DnDRaces::tiefling),
       20,
       {"hellishResistance", "infernalLegacyHellishRebuke", "infernalLegacyDarkness",
        "infernalLegacyThaumaturgy", "tieflingDarkvision"}},
      {DnDRaces(DnDRaces::tiefling),
       1,
       {"hellishResistance", "infernalLegacyThaumaturgy", "tieflingDarkvision"}},
      {DnDSubraces(DnDSubraces::highElf), 0, {"chooseOneLanguage", "elfWeaponTraining"}},
      {DnDSubraces(DnDSubraces::highElf), -3, {"chooseOneLanguage", "elfWeaponTraining"}},
      {DnDSubraces(DnDSubraces::highElf), 1, {"chooseOneLanguage", "elfWeaponTraining", "highElfCantrip"}},
      {DnDClasses(DnDClasses::barbarian),
       2,
       {"rage", "barbarianUnarmoredDefense", "dangerSense", "recklessAttack"}},
      {DnDSubclasses(DnDSubclasses::life),
       1,
       {"lifeDomainSpells", "heavyArmorProficiency", "discipleOfLife", "chooseDeity"}},
      {DnDRaces(DnDRaces::dragonborn), 20, {}},
  };
  for (const UpTo& upTo : cases) {
    // Tells apart the rows that share an owner and differ only in level.
    SCOPED_TRACE(upTo.owner.proper() + " at " + (upTo.level ? std::to_string(*upTo.level) : "no level"));
    EXPECT_EQ(rawValuesOf(featuresOf(upTo.owner, upTo.level)), upTo.expected);
  }
}

TEST(FeatureParentTest, OwnersListTheirFeatures) {
  // A class sorts by level, features without one first; equal levels keep catalogue order.
  EXPECT_EQ(rawValuesOf(DnDClasses(DnDClasses::fighter).features()),
            (Raws{"fighterFightingStyle", "secondWind", "actionSurge", "level5ExtraAttack", "indomitable",
                  "level11ExtraAttack", "level20ExtraAttack"}));
  EXPECT_EQ(rawValuesOf(DnDClasses(DnDClasses::paladin).features()),
            (Raws{"divineSense", "layOnHands", "paladinFightingStyle", "divineSmite",
                  "paladinChannelDivinity", "divineHealth", "level5ExtraAttack", "auraOfProtection",
                  "auraOfCourage", "improvedDivineSmite", "cleansingTouch"}));
  // A subclass keeps catalogue order even where a later feature has a lower level.
  EXPECT_EQ(
      rawValuesOf(DnDSubclasses(DnDSubclasses::life).features()),
      (Raws{"lifeDomainSpells", "heavyArmorProficiency", "discipleOfLife", "channelDivinityPreserveLife",
            "blessedHealer", "supremeHealing", "radiantDivineStrike", "chooseDeity"}));
  EXPECT_EQ(rawValuesOf(DnDRaces(DnDRaces::halfElf).features()),
            (Raws{"feyAncestry", "halfElfDarkvision", "halfElfLanguages", "skillVersatility"}));
  EXPECT_EQ(rawValuesOf(DnDSubraces(DnDSubraces::goldDragonborn).features()),
            (Raws{"fireDamageResistance", "fireBreathWeaponCone"}));
  EXPECT_EQ(rawValuesOf(DnDBackgrounds(DnDBackgrounds::acolyte).features()),
            (Raws{"shelterOfTheFaithful", "chooseTwoLanguages"}));
  for (DnDClasses type : DnDClasses::allCases()) {
    const std::vector<DnDFeatures> features = type.features();
    // Uses the same key as DnDClasses::features(), with a missing level as 0; equal neighbours
    // still count as sorted.
    EXPECT_TRUE(std::is_sorted(features.begin(), features.end(), [](DnDFeatures first, DnDFeatures second) {
      return first.level().value_or(0) < second.level().value_or(0);
    })) << type.rawValue();
    // Sorting must neither lose nor repeat a feature, so the size has to match the unsorted
    // lookup.
    EXPECT_EQ(features.size(), featuresOf(type).size());
  }
}

} // namespace
} // namespace quorin
