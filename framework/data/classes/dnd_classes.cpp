/*
 * Answers questions about the twelve built-in classes from tables indexed by the class's enum
 * value. Labels and descriptions are compile-time tables, the fixed rules facts sit in a table
 * built on first use, and the facts that change with level are read from ClassLevelRow. The
 * getters look up their row and return copies, while colours, icons and subclasses are found by
 * searching other catalogues. The sorted and filtered class lists are built once from the case
 * list and shared by reference. Row order must match case order in each table here, because the
 * position is the only link between a row and its class.
 */
#include "framework/data/classes/dnd_classes.h"

#include "framework/data/catalogue_table.h"
#include "framework/data/classes/class_level_row.h"
#include "framework/data/classes/dnd_levels.h"
#include "framework/data/classes/dnd_subclasses.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/spells/dnd_spell_casting_classes.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/rules/dnd_tags.h"
#include "framework/support/match_rule.h"
#include "platform/graphics/color.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorin {

namespace {

using E = DnDEquipment;
using S = DnDStats;
using K = DnDSkills;
using A = DnDArmorType;
using Combination = std::pair<DnDWeaponComplexity, DnDWeaponRange>;

// One row of labels. The views refer to text they don't own, and short_ becomes a std::string only
// when it is handed out.
struct ClassRow {
  std::string_view rawValue;
  std::string_view short_;
};

// Indexed by DnDClasses::Case.
constexpr auto kClassRows = std::to_array<ClassRow>({
#include "framework/data/classes/dnd_classes_rows.inc"
});
// The monk is the last case, so its value plus one is the number of cases: 11 + 1 = 12 rows. A
// case added after it must take its place here. Only the count is checked, so two swapped rows
// would still compile.
static_assert(kClassRows.size() == static_cast<std::size_t>(DnDClasses::monk) + 1, "one row per case");

// Indexed by DnDClasses::Case.
constexpr auto kClassDescriptions = std::to_array<std::string_view>({
#include "framework/data/classes/dnd_class_descriptions.inc"
});
// Ties the descriptions to the label rows by count, and through the check above to the cases.
// Their order has to be kept by hand.
static_assert(kClassDescriptions.size() == kClassRows.size(), "one description per case");

// The rules facts of a class that are not per level.
struct ClassRules {
  // The table below fills these fields by position, so their order here is the order of the values
  // in each row. Neighbours of the same type, such as this field and the next, could be swapped
  // without a compile error.
  std::int64_t hitDice;
  std::int64_t subclassUnlockLevel;
  std::vector<DnDStats> savingThrows;
  std::vector<DnDStats> primaryStats;
  std::vector<DnDStats> secondaryStats;
  // How many of selectSkills may be picked, not the length of that list: the bard has 3 here and
  // every skill to choose from.
  std::int64_t numSkills;
  std::vector<DnDSkills> selectSkills;
  std::vector<DnDArmorType> armor;
  // Whole weapon groups. A class without any, such as the druid, lists its weapons one by one in
  // otherWeapons.
  std::vector<Combination> weaponCombinations;
  std::vector<DnDEquipment> otherWeapons;
  std::int64_t numTools;
  // Kept apart from toolOptions, though the same tool can stand in both: the druid has the
  // herbalism kit in each, while the bard has instruments as options and nothing free.
  std::vector<DnDEquipment> freeTools;
  std::vector<DnDEquipment> toolOptions;
  // Set independently of spellList. The rogue and the monk have an ability but no list, so a
  // casting ability alone doesn't mean that a class casts.
  std::optional<DnDStats> spellcastingAbility;
  std::optional<DnDSpellCastingClasses> spellList;
};

// Starts from a copy of the artisan's tools and appends the instruments, so the shared list stays
// as it was and the tools come first.
std::vector<DnDEquipment> monkToolOptions() {
  std::vector<DnDEquipment> options = E::constants::artisansTools();
  add(options, E::constants::instruments());
  return options;
}

// Indexed by DnDClasses::Case; built once, on first use.
const std::vector<ClassRules>& classRules() {
  // The lambda runs once and lets the table be const although it is put together from the shared
  // lists below. The language makes the initialisation of a local static thread-safe.
  static const std::vector<ClassRules> table = [] {
    const std::vector<Combination> simpleWeapons{{DnDWeaponComplexity::simple, DnDWeaponRange::ranged},
                                                 {DnDWeaponComplexity::simple, DnDWeaponRange::melee}};
    // Extends the simple groups instead of repeating them, giving four pairs: simple ranged,
    // simple melee, martial ranged, martial melee. Callers see the pairs in this order.
    std::vector<Combination> allWeapons = simpleWeapons;
    allWeapons.insert(allWeapons.end(), {{DnDWeaponComplexity::martial, DnDWeaponRange::ranged},
                                         {DnDWeaponComplexity::martial, DnDWeaponRange::melee}});
    // Shared by the wizard and the sorcerer, who have no weapon groups at all.
    const std::vector<DnDEquipment> arcaneWeapons{E::dagger, E::dart, E::sling, E::quarterstaff,
                                                  E::lightCrossbow};
    // Shared by the bard and the rogue, on top of the simple groups.
    const std::vector<DnDEquipment> finesseWeapons{E::handCrossbow, E::longsword, E::rapier, E::shortsword};
    using C = DnDSpellCastingClasses;
    // Rows follow the case order: barbarian, bard, druid, cleric, paladin, rogue, ranger, warlock,
    // wizard, sorcerer, fighter, monk. The first row therefore reads as hit die 12, subclass at
    // level 3, and so on through the fields of ClassRules. A new case needs its row at the
    // matching position, as no compile-time check covers this table.
    return std::vector<ClassRules>{
        {12,
         3,
         {S::strength, S::constitution},
         {S::strength},
         {S::constitution},
         2,
         {K::animalHandling, K::athletics, K::intimidation, K::nature, K::perception, K::survival},
         {A::light, A::medium, A::shield},
         allWeapons,
         {},
         0,
         {},
         {},
         std::nullopt,
         std::nullopt},
        {8,
         3,
         {S::dexterity, S::charisma},
         {S::charisma},
         {S::dexterity},
         3,
         K::constants::all(),
         {A::light},
         simpleWeapons,
         finesseWeapons,
         3,
         {},
         E::constants::instruments(),
         S::charisma,
         C::bard},
        {8,
         2,
         {S::intelligence, S::wisdom},
         {S::wisdom},
         {S::constitution},
         2,
         {K::arcana, K::animalHandling, K::insight, K::medicine, K::nature, K::perception, K::religion,
          K::survival},
         {A::light, A::medium, A::shield},
         {},
         {E::club, E::dagger, E::dart, E::javelin, E::mace, E::quarterstaff, E::scimitar, E::sickle, E::sling,
          E::spear},
         1,
         {E::herbalismKit},
         {E::herbalismKit},
         S::wisdom,
         C::druid},
        {8,
         1,
         {S::charisma, S::wisdom},
         {S::wisdom},
         {S::strength, S::constitution},
         2,
         {K::history, K::insight, K::medicine, K::persuasion, K::religion},
         {A::light, A::medium, A::shield},
         simpleWeapons,
         {},
         0,
         {},
         {},
         S::wisdom,
         C::cleric},
        {10,
         3,
         {S::charisma, S::wisdom},
         {S::strength},
         {S::charisma},
         2,
         {K::athletics, K::insight, K::intimidation, K::medicine, K::persuasion, K::religion},
         {A::light, A::medium, A::heavy, A::shield},
         allWeapons,
         {},
         0,
         {},
         {},
         S::charisma,
         C::paladin},
        {8,
         3,
         {S::dexterity, S::intelligence},
         {S::dexterity},
         {S::intelligence},
         4,
         {K::acrobatics, K::athletics, K::deception, K::insight, K::intimidation, K::investigation,
          K::perception, K::performance, K::persuasion, K::sleightOfHand, K::stealth},
         {A::light},
         simpleWeapons,
         finesseWeapons,
         1,
         {E::thievesTools},
         {E::thievesTools},
         S::intelligence,
         std::nullopt},
        {10,
         3,
         {S::strength, S::dexterity},
         {S::dexterity},
         {S::wisdom},
         3,
         {K::animalHandling, K::athletics, K::insight, K::investigation, K::nature, K::perception, K::stealth,
          K::survival},
         {A::light, A::medium, A::shield},
         allWeapons,
         {},
         0,
         {},
         {},
         S::wisdom,
         C::ranger},
        {8,
         1,
         {S::charisma, S::wisdom},
         {S::charisma},
         {S::constitution},
         2,
         {K::arcana, K::deception, K::history, K::intimidation, K::investigation, K::nature, K::religion},
         {A::light},
         simpleWeapons,
         {},
         0,
         {},
         {},
         S::charisma,
         C::warlock},
        {6,
         2,
         {S::intelligence, S::wisdom},
         {S::intelligence},
         {S::constitution, S::dexterity},
         2,
         {K::arcana, K::history, K::insight, K::investigation, K::medicine, K::religion},
         {},
         {},
         arcaneWeapons,
         0,
         {},
         {},
         S::intelligence,
         C::wizard},
        {6,
         1,
         {S::charisma, S::constitution},
         {S::charisma},
         {S::constitution},
         2,
         {K::arcana, K::deception, K::insight, K::intimidation, K::persuasion, K::religion},
         {},
         {},
         arcaneWeapons,
         0,
         {},
         {},
         S::charisma,
         C::sorcerer},
        {10,
         3,
         {S::strength, S::constitution},
         {S::strength, S::dexterity},
         {S::constitution, S::intelligence},
         2,
         {K::acrobatics, K::animalHandling, K::athletics, K::history, K::insight, K::intimidation,
          K::perception, K::survival},
         {A::light, A::medium, A::heavy, A::shield},
         allWeapons,
         {},
         0,
         {},
         {},
         std::nullopt,
         std::nullopt},
        {8,
         3,
         {S::strength, S::dexterity},
         {S::dexterity},
         {S::wisdom},
         2,
         {K::acrobatics, K::athletics, K::history, K::insight, K::religion, K::stealth},
         {},
         simpleWeapons,
         {E::shortsword},
         1,
         {},
         monkToolOptions(),
         S::wisdom,
         std::nullopt},
    };
  }();
  return table;
}

// Indexes without a bounds check and so relies on one row per case. The reference points into the
// static table and stays valid while the program runs.
const ClassRules& rulesOf(DnDClasses item) {
  return classRules()[static_cast<std::size_t>(item.value())];
}

} // namespace

// Private, but reachable for CaseTable as a friend. The index is made once from the label rows, so
// they are the one source for the names.
const DnDClasses::Index& DnDClasses::caseIndex() {
  static const Index index(kClassRows);
  return index;
}

std::string DnDClasses::proper() const {
  return displayName();
}

std::string DnDClasses::short_() const {
  return std::string(caseRow(kClassRows, *this).short_);
}

// The link is read from the subclass side: the whole subclass catalogue is scanned and those
// naming this class as parent are kept, in their own case order. A new subclass shows up here
// without any change to this method.
std::vector<DnDSubclasses> DnDClasses::subclasses() const {
  std::vector<DnDSubclasses> owned;
  for (DnDSubclasses subclass : DnDSubclasses::allCases()) {
    if (subclass.parent() == *this) owned.push_back(subclass);
  }
  return owned;
}

// Searches by display name, whereas color() below searches by raw value, so changing either
// spelling affects a different lookup.
std::optional<ZiVUzeri> DnDClasses::icon() const {
  return ZiVUzeri::actions().getIconFrom(proper());
}

// Black is the fallback when the palette has no colour for the raw value, so a caller gets a
// usable colour in either case.
platform::graphics::Color DnDClasses::color() const {
  return DuDIvozar::actions()
      .getColorFrom(rawValue())
      .value_or(platform::graphics::Color::fromRgb255(0, 0, 0));
}

std::string DnDClasses::classDescription() const {
  return std::string(kClassDescriptions[static_cast<std::size_t>(value())]);
}

std::vector<DnDTags> DnDClasses::tags() const {
  return {};
}

// Like the other plain getters below, this reads one field of the class's row. Those returning
// vectors hand out copies, so a caller may change the result without touching the table.
std::int64_t DnDClasses::hitDice() const {
  return rulesOf(*this).hitDice;
}

std::int64_t DnDClasses::subclassUnlockLevel() const {
  return rulesOf(*this).subclassUnlockLevel;
}

std::vector<DnDStats> DnDClasses::savingThrows() const {
  return rulesOf(*this).savingThrows;
}

std::vector<DnDStats> DnDClasses::primaryStats() const {
  return rulesOf(*this).primaryStats;
}

std::vector<DnDStats> DnDClasses::secondaryStats() const {
  return rulesOf(*this).secondaryStats;
}

// Keeps the order within both lists and drops no duplicates. The cleric has wisdom as primary,
// strength and constitution as secondary, and gets wisdom, strength, constitution.
std::vector<DnDStats> DnDClasses::quickBuildStats() const {
  std::vector<DnDStats> stats = primaryStats();
  const std::vector<DnDStats> secondary = secondaryStats();
  stats.insert(stats.end(), secondary.begin(), secondary.end());
  return stats;
}

std::int64_t DnDClasses::numSkills() const {
  return rulesOf(*this).numSkills;
}

std::vector<DnDSkills> DnDClasses::selectSkills() const {
  return rulesOf(*this).selectSkills;
}

std::vector<DnDArmorType> DnDClasses::armorProficiencies() const {
  return rulesOf(*this).armor;
}

std::vector<std::pair<DnDWeaponComplexity, DnDWeaponRange>>
DnDClasses::weaponProficienciesCombinations() const {
  return rulesOf(*this).weaponCombinations;
}

std::vector<DnDEquipment> DnDClasses::otherWeaponProficiencies() const {
  return rulesOf(*this).otherWeapons;
}

std::int64_t DnDClasses::numToolProficiencies() const {
  return rulesOf(*this).numTools;
}

std::vector<DnDEquipment> DnDClasses::freeToolProficiencies() const {
  return rulesOf(*this).freeTools;
}

std::vector<DnDEquipment> DnDClasses::toolProficiencyOptions() const {
  return rulesOf(*this).toolOptions;
}

std::vector<DnDLevels> DnDClasses::levelIncreases() const {
  std::vector<DnDLevels> levels;
  for (DnDLevels level : DnDLevels::allCases()) {
    // The row pointer is used without a null check, unlike in cantripsAt and spellSlotsAt. This
    // holds only while each level in DnDLevels has a row for each class.
    if (ClassLevelRow::of(*this, level.value())->bringsAbilityScoreImprovement) levels.push_back(level);
  }
  return levels;
}

std::optional<DnDStats> DnDClasses::spellcastingAbility() const {
  return rulesOf(*this).spellcastingAbility;
}

// Two different gaps both end as 0: no row for the level, such as 0 or 21, and a row whose
// cantrips are not set.
std::int64_t DnDClasses::cantripsAt(std::int64_t level) const {
  const ClassLevelRow* row = ClassLevelRow::of(*this, level);
  return row ? row->cantrips.value_or(0) : 0;
}

// Index 0 holds spell level 1. A wizard at level 18 gets 4, 3, 3, 3, 3, 1, 1, 1, 1, so index 8 is
// the single ninth-level slot. Without a row, the empty braces give nine zeros.
std::array<std::int64_t, 9> DnDClasses::spellSlotsAt(std::int64_t level) const {
  const ClassLevelRow* row = ClassLevelRow::of(*this, level);
  return row ? row->slots : std::array<std::int64_t, 9>{};
}

std::optional<DnDSpellCastingClasses> DnDClasses::correspondingSpellcastingClass() const {
  return rulesOf(*this).spellList;
}

// The two lambdas supply the texts to compare, so "Bard" and "bard" both find the bard. Null,
// empty or padded text finds nothing.
std::optional<DnDClasses> DnDClasses::actions::getClassFrom(const std::optional<std::string>& string) const {
  return catalogue::firstMatchOfAny(
      allCases(), string, MatchRule::caseInsensitive, [](DnDClasses item) { return item.proper(); },
      [](DnDClasses item) { return item.rawValue(); });
}

// Takes its order from ogl(), which sorts by raw value, not by the display names returned here.
// The two orders agree because the names differ only in their capital letter.
std::vector<std::string> DnDClasses::actions::allNames() const {
  std::vector<std::string> names;
  for (DnDClasses item : constants::ogl())
    names.push_back(item.proper());
  return names;
}

const std::vector<DnDClasses>& DnDClasses::constants::all() {
  return allCases();
}

const std::vector<DnDClasses>& DnDClasses::constants::ogl() {
  static const std::vector<DnDClasses> list = [] {
    // Sorts a copy, since allCases() must stay in case order to match the tables.
    std::vector<DnDClasses> sorted = allCases();
    std::sort(sorted.begin(), sorted.end(), [](DnDClasses lhs, DnDClasses rhs) {
      return caseRow(kClassRows, lhs).rawValue < caseRow(kClassRows, rhs).rawValue;
    });
    return sorted;
  }();
  return list;
}

// Filters the sorted list, so the result is alphabetical too.
const std::vector<DnDClasses>& DnDClasses::constants::spellcasters() {
  static const std::vector<DnDClasses> list = [] {
    std::vector<DnDClasses> casters;
    for (DnDClasses item : ogl()) {
      // The spell list decides, not the casting ability. Ten classes have an ability, and testing
      // that would let the rogue and the monk in beside the eight casters.
      if (item.correspondingSpellcastingClass()) casters.push_back(item);
    }
    return casters;
  }();
  return list;
}

} // namespace quorin
