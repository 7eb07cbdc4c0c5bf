/*
 * Supplies the entries of the DM-screen's dropdown tiles as two lists, names and contents. Most
 * kinds take both lists from the rules framework; resting and movement keep name and text as pairs
 * here, and one helper splits off the wanted column. Each kind needs a branch in both switches,
 * and the two branches must draw on the same source for names and texts to belong together.
 */
#include "app/universal/dm_tiles/glossary/dnd_dm_screen_dropdown_tile.h"

#include "framework/data/equipment/dnd_weapon_properties.h"
#include "framework/rules/dnd_combat_actions.h"
#include "framework/rules/dnd_conditions.h"
#include "framework/rules/dnd_damage_types.h"
#include "framework/rules/dnd_poison_types.h"
#include "framework/rules/dnd_rules.h"
#include "framework/rules/dnd_spell_components.h"
#include "framework/rules/dnd_spell_schools.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/assert.h"

#include <array>
#include <string_view>
#include <utility>

namespace velmora {

namespace {

// Holds views of string literals, so the rows own nothing and can be compile-time constants.
struct DropdownTileRow {
  std::string_view rawValue;
  std::string_view fixedProper;
};

// The .def list sets the row order, and the raw value is the case's identifier as text, which
// `getTileFrom` also accepts.
constexpr auto kDropdownTileRows = std::to_array<DropdownTileRow>({
#define DND_DM_SCREEN_DROPDOWN_TILE(name, fixedProper) {#name, fixedProper},
#include "app/universal/dm_tiles/glossary/dnd_dm_screen_dropdown_tile.def"
#undef DND_DM_SCREEN_DROPDOWN_TILE
});

using Entries = std::vector<std::pair<std::string, std::string>>;

// The open rules on resting (SRD 5.1).
const Entries& restingEntries() {
  // Made on the first call and shared afterwards, as the text never changes. Paragraphs inside an
  // entry are parted by "\r\n\r\n", so each rest stays a single entry however long its text is.
  static const Entries entries{
      {"Short Rest",
       "A short rest is a period of downtime, at least 1 hour long, during which a character does nothing "
       "more "
       "strenuous than eating, drinking, reading, and tending to wounds.\r\n\r\n"
       "A character can spend one or more Hit Dice at the end of a short rest, up to the character\u2019s "
       "maximum "
       "number of Hit Dice, which is equal to the character\u2019s level. For each Hit Die spent in this "
       "way, the "
       "player rolls the die and adds the character\u2019s Constitution modifier to it. The character "
       "regains hit "
       "points equal to the total. The player can decide to spend an additional Hit Die after each roll. A "
       "character regains some spent Hit Dice upon finishing a long rest, as explained below."},
      {"Long Rest",
       "A long rest is a period of extended downtime, at least 8 hours long, during which a character sleeps "
       "or "
       "performs light activity: reading, talking, eating, or standing watch for no more than 2 hours. If "
       "the rest "
       "is interrupted by a period of strenuous activity\u2014at least 1 hour of walking, fighting, casting "
       "spells, "
       "or similar adventuring activity\u2014the characters must begin the rest again to gain any benefit "
       "from "
       "it.\r\n\r\n"
       "At the end of a long rest, a character regains all lost hit points. The character also regains spent "
       "Hit "
       "Dice, up to a number of dice equal to half of the character\u2019s total number of them (minimum of "
       "one "
       "die). For example, if a character has eight Hit Dice, he or she can regain four spent Hit Dice upon "
       "finishing a long rest.\r\n\r\n"
       "A character can\u2019t benefit from more than one long rest in a 24-hour period, and a character "
       "must have "
       "at least 1 hit point at the start of the rest to gain its benefits."},
  };
  return entries;
}

Entries movementEntries() {
  using quorin::DnDRules;
  // Returned by value and built anew on each call. The two jump texts are read from `DnDRules`, so
  // they follow any change made there, while the other nine are written out here. The order of the
  // list is the order in which names and contents are given.
  return {
      {"Move", "You can move up to your walking speed each round."},
      {"Drop Prone", "Drop prone at the cost of no movement."},
      {"High Jump", DnDRules(DnDRules::highJump).content()},
      {"Difficult Terrain",
       "You can move through difficult terrain at half your movement speed for that terrain."},
      {"Climb",
       "You can move up to your climb speed each round or half your walking speed if you do not have a "
       "climb speed."},
      {"Crawling", "You can crawl up to half your walking speed each round."},
      {"Long Jump", DnDRules(DnDRules::longJump).content()},
      {"Grapple Move/Drag",
       "You can drag or grapple an object, at your DM's discretion, half of your movement speed per round."},
      {"Swim",
       "You can move up to your swim speed each round or half your walking speed if you do not have a swim "
       "speed."},
      {"Stand Up", "You can go from prone to standing up at the cost of half your movement speed."},
      {"Improvise", "Anything not listed above can be ruled at the discretion of your DM."},
  };
}

// Picks one half of every pair without skipping any, so position n in the names and position n in
// the contents come from the same pair. The strings are copied, which lets the result outlive the
// temporary list that `movementEntries` returns.
std::vector<std::string> dropdownTileColumn(const Entries& entries, bool names) {
  std::vector<std::string> values;
  for (const auto& [name, text] : entries)
    values.push_back(names ? name : text);
  return values;
}

} // namespace

const DnDDMScreenDropdownTile::Index& DnDDMScreenDropdownTile::caseIndex() {
  static const Index index(kDropdownTileRows);
  return index;
}

std::vector<std::string> DnDDMScreenDropdownTile::names() const {
  // There is no default branch, so a compiler that warns about unhandled enum values can point out
  // a kind that was added without names.
  switch (value_) {
  case conditions:
    return quorin::DnDConditions::actions().names();
  case weaponProperties:
    return quorin::DnDWeaponProperties::actions().names();
  case resting:
    return dropdownTileColumn(restingEntries(), true);
  case damageTypes:
    // Belongs with `officialDescriptions` in `contents()`; changing only one of the two could put
    // names beside the wrong texts.
    return quorin::DnDDamageTypes::actions().officialNames();
  case actionsInCombat:
    return quorin::DnDCombatActions::actions().names();
  case poisonTypes:
    return quorin::DnDPoisonTypes::actions().names();
  case spellComponents:
    return quorin::DnDSpellComponents::actions().names();
  case schoolsOfMagic:
    // The full list of names is used here, so the descriptions in `contents()` have to cover the
    // same schools in the same order.
    return quorin::DnDSpellSchools::actions().allNames();
  case movement:
    return dropdownTileColumn(movementEntries(), true);
  }
  // Reached only by a value outside the listed cases, since every branch above returns.
  platform::foundation::unreachable("every dropdown tile has names");
}

// Mirrors `names()` branch by branch. For "Long Rest", the second resting name, the text is the
// second element here.
std::vector<std::string> DnDDMScreenDropdownTile::contents() const {
  switch (value_) {
  case conditions:
    return quorin::DnDConditions::actions().descriptions();
  case weaponProperties:
    return quorin::DnDWeaponProperties::actions().descriptions();
  case resting:
    return dropdownTileColumn(restingEntries(), false);
  case damageTypes:
    return quorin::DnDDamageTypes::actions().officialDescriptions();
  case actionsInCombat:
    return quorin::DnDCombatActions::actions().descriptions();
  case poisonTypes:
    return quorin::DnDPoisonTypes::actions().descriptions();
  case spellComponents:
    return quorin::DnDSpellComponents::actions().descriptions();
  case schoolsOfMagic:
    return quorin::DnDSpellSchools::actions().descriptions();
  case movement:
    // Builds the movement list a second time; both calls give the same order because the entries
    // are fixed in code.
    return dropdownTileColumn(movementEntries(), false);
  }
  platform::foundation::unreachable("every dropdown tile has contents");
}

std::optional<DnDDMScreenDropdownTile>
DnDDMScreenDropdownTile::getTileFrom(const std::optional<std::string>& text) {
  // Compares without regard to case but trims nothing: "DAMAGETYPES" finds `damageTypes` through
  // its raw value, while the same text with a blank at the end does not. Tiles are tried in case
  // order, so the earlier one wins if two share a text.
  return quorin::firstMatch(
      allCases(), text, quorin::MatchRule::caseInsensitive,
      [](DnDDMScreenDropdownTile tile) { return tile.title(); },
      [](DnDDMScreenDropdownTile tile) { return tile.rawValue(); });
}

} // namespace velmora
