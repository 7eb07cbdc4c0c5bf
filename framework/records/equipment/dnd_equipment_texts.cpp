// The texts of the built-in equipment (properties, prices, ranges, keywords) and the operations
// that describe lists of weapons by their groups. Each reads the case's record anew.

#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/equipment/dnd_equipment_records.h"
#include "framework/models/vl_equipment.h"
#include "framework/records/equipment/dnd_equipment_positions.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quorin {

namespace {

using E = DnDEquipment;
using Complexity = DnDWeaponComplexity;
using Range = DnDWeaponRange;

// A normal range of 0 stands for no range at all, and the maximum is then not looked at. Otherwise
// 20 and 60 give "(20/60)".
std::string rangeText(std::int16_t normal, std::int16_t maximum) {
  if (normal == 0) return {};
  return "(" + std::to_string(normal) + "/" + std::to_string(maximum) + ")";
}

bool isWeapon(DnDEquipment item) {
  return equipmentBlockOf(item) == EquipmentBlock::weapon;
}

// Builds one entry as heading, line break, description. Four properties add something of the
// weapon's own: its special rules, one of its two ranges or its versatile die. The others leave
// the switch and share the plain form at the end.
std::string propertyEntry(DnDEquipment weapon, DnDWeaponProperties property) {
  switch (property.value()) {
  case DnDWeaponProperties::special: {
    const std::string_view rules = specialRulesText(weapon);
    return "Special\r\n" + std::string(rules.empty() ? "error" : rules);
  }
  case DnDWeaponProperties::range:
    return "Range " + weapon.ammunitionRange() + "\r\n" + property.description();
  case DnDWeaponProperties::thrown:
    return "Thrown " + weapon.thrownRange() + "\r\n" + property.description();
  case DnDWeaponProperties::versatile:
    // Only a weapon with a die returns here, with for example " (1d8)" after the description.
    // Without one the case breaks out to the plain entry.
    if (const auto die = weapon.versatileDamage()) {
      return "Versatile\r\n" + property.description() + " (" + std::to_string(die->num) + "d" +
             std::to_string(die->type) + ")";
    }
    break;
  case DnDWeaponProperties::ammunition:
  case DnDWeaponProperties::finesse:
  case DnDWeaponProperties::heavy:
  case DnDWeaponProperties::light:
  case DnDWeaponProperties::loading:
  case DnDWeaponProperties::misfire:
  case DnDWeaponProperties::reach:
  case DnDWeaponProperties::reload:
  case DnDWeaponProperties::twoHanded:
  case DnDWeaponProperties::cleave:
  case DnDWeaponProperties::graze:
  case DnDWeaponProperties::nick:
  case DnDWeaponProperties::push:
  case DnDWeaponProperties::sap:
  case DnDWeaponProperties::slow:
  case DnDWeaponProperties::topple:
  case DnDWeaponProperties::vex:
    break;
  }
  return property.proper() + "\r\n" + property.description();
}

bool listHoldsItem(const std::vector<DnDEquipment>& list, DnDEquipment item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

/// Every member of the group is in the list; an empty list completes nothing.
bool completes(const std::vector<DnDEquipment>& list, const std::vector<DnDEquipment>& group) {
  // This decides the result only when the group is empty too, as all_of over no members is true. A
  // non-empty list therefore does complete an empty group.
  if (list.empty()) return false;
  return std::all_of(group.begin(), group.end(),
                     [&](DnDEquipment member) { return listHoldsItem(list, member); });
}

// Takes out repeats as well: each copy of a group member goes, and the remaining items keep their
// order.
void drop(std::vector<DnDEquipment>& list, const std::vector<DnDEquipment>& group) {
  std::erase_if(list, [&](DnDEquipment item) { return listHoldsItem(group, item); });
}

std::optional<WeaponGroup> groupOf(DnDEquipment item) {
  // The record stays in a local because get_if returns a pointer into it, which must not outlive
  // it.
  const VLEquipment record = item.object();
  const auto* weapon = std::get_if<VLWeapon>(&record);
  if (!weapon) return std::nullopt;
  return WeaponGroup{weapon->complexity, weapon->range};
}

struct GroupText {
  std::vector<WeaponGroup> groups;
  std::string_view text;
};

// The first row whose groups the list all holds names it.
const std::array<GroupText, 10>& groupTexts() {
  // Wider rows must stand before the narrower ones they contain. If "Simple Ranged Weapons" came
  // first, a list of all four simple and martial groups would stop there. The views point at
  // string literals, so they stay valid for the whole run.
  static const std::array<GroupText, 10> texts{{
      {{{Complexity::simple, Range::ranged},
        {Complexity::simple, Range::melee},
        {Complexity::martial, Range::ranged},
        {Complexity::martial, Range::melee}},
       "All Simple and Martial Weapons"},
      {{{Complexity::simple, Range::ranged},
        {Complexity::martial, Range::ranged},
        {Complexity::firearm, Range::ranged}},
       "All Ranged Weapons"},
      {{{Complexity::simple, Range::ranged}, {Complexity::simple, Range::melee}}, "All Simple Weapons"},
      {{{Complexity::martial, Range::ranged}, {Complexity::martial, Range::melee}}, "All Martial Weapons"},
      {{{Complexity::simple, Range::melee}, {Complexity::martial, Range::melee}}, "All Melee Weapons"},
      {{{Complexity::simple, Range::ranged}}, "Simple Ranged Weapons"},
      {{{Complexity::simple, Range::melee}}, "Simple Melee Weapons"},
      {{{Complexity::martial, Range::ranged}}, "Martial Ranged Weapons"},
      {{{Complexity::martial, Range::melee}}, "Martial Melee Weapons"},
      {{{Complexity::firearm, Range::ranged}}, "Ranged Firearm Weapons"},
  }};
  return texts;
}

} // namespace

// An empty string means the item is not a weapon, while a weapon without properties reads "No
// properties". Entries follow the order of the record's property list, with a blank line between
// them.
std::string DnDEquipment::readableProperties() const {
  const VLEquipment record = object();
  const auto* weapon = std::get_if<VLWeapon>(&record);
  if (!weapon) return {};
  std::vector<std::string> entries;
  for (DnDWeaponProperties property : weapon->properties)
    entries.push_back(propertyEntry(*this, property));
  return nonBlank(joinedText(entries, "\r\n\r\n"), "No properties");
}

std::optional<std::string> DnDEquipment::specialDescription() const {
  // The block is checked first, so the rules are looked up here for weapons only. An empty rules
  // text becomes nullopt, so a caller never receives a blank description.
  if (!isWeapon(*this) || specialRulesText(*this).empty()) return std::nullopt;
  return std::string(specialRulesText(*this));
}

std::string DnDEquipment::thrownRange() const {
  if (!isWeapon(*this)) return {};
  const WeaponRecordRow& row = weaponRecordRow(*this);
  return rangeText(row.thrownNormal, row.thrownLong);
}

std::string DnDEquipment::ammunitionRange() const {
  if (!isWeapon(*this)) return {};
  const WeaponRecordRow& row = weaponRecordRow(*this);
  return rangeText(row.ammunitionNormal, row.ammunitionLong);
}

// Reads the thrown columns alone. A shortbow has the ammunition range "(80/320)" and still gives
// nullopt here.
std::optional<std::int64_t> DnDEquipment::normalRange() const {
  if (!isWeapon(*this) || weaponRecordRow(*this).thrownNormal == 0) return std::nullopt;
  return weaponRecordRow(*this).thrownNormal;
}

std::optional<std::int64_t> DnDEquipment::maximumRange() const {
  // Tests the normal range, not the long one, so this and normalRange() are either both set or
  // both empty.
  if (!isWeapon(*this) || weaponRecordRow(*this).thrownNormal == 0) return std::nullopt;
  return weaponRecordRow(*this).thrownLong;
}

// Zero faces mark a weapon that is not versatile. Each call makes a new single die, so callers do
// not share one through this method.
std::shared_ptr<VLDice> DnDEquipment::versatileDamage() const {
  if (!isWeapon(*this) || weaponRecordRow(*this).versatileFaces == 0) return nullptr;
  return std::make_shared<VLDice>(1, weaponRecordRow(*this).versatileFaces);
}

std::string DnDEquipment::properties() const {
  const VLEquipment record = object();
  // The block has to agree with the alternative the record holds, since std::get throws on a
  // mismatch. The three magic blocks all read a VLMagicItem, so a magic weapon shows its item
  // description and not a list of weapon properties.
  switch (equipmentBlockOf(*this)) {
  case EquipmentBlock::armor:
    return std::get<VLArmor>(record).readableProperties();
  case EquipmentBlock::weapon:
    return readableProperties();
  case EquipmentBlock::item:
    return std::get<std::shared_ptr<VLItem>>(record)->itemDescription;
  case EquipmentBlock::magicItem:
  case EquipmentBlock::magicWeapon:
  case EquipmentBlock::magicArmor:
    return std::get<std::shared_ptr<VLMagicItem>>(record)->itemDescription;
  }
  platform::foundation::unreachable("unknown equipment block");
}

std::optional<std::string> DnDEquipment::costString() const {
  const VLEquipment record = object();
  const auto [cost, currency] = std::visit(
      [](const auto& held) -> std::pair<std::optional<std::int64_t>, std::optional<DnDCurrency>> {
        // Some alternatives are held through a pointer and others by value. The requires test
        // picks the access that compiles for each, and the branch not taken is discarded for that
        // type. The spelled-out return type gives std::visit one common result.
        if constexpr (requires { held->cost; }) {
          return {held->cost, held->currency};
        } else {
          return {held.cost, held.currency};
        }
      },
      static_cast<const VLEquipment::Record&>(record));
  // A price needs both halves; 1500 with gold reads "1500 Gold piece(s)".
  if (!cost || !currency) return std::nullopt;
  return std::to_string(*cost) + " " + currency->proper() + " piece(s)";
}

std::vector<std::string> DnDEquipment::keywords() const {
  // The type word always comes first, and "magic item" stays a single keyword with its space. The
  // words of the name follow as keywordsFromName returns them.
  std::vector<std::string> words{type() == DnDEquipmentType::magicItem
                                     ? std::string("magic item")
                                     : platform::foundation::lowercased(type().proper())};
  for (std::string& word : keywordsFromName(proper()))
    words.push_back(std::move(word));
  return words;
}

// An absent filter lets every value through, so two absent filters return all weapons but the
// unarmed strike.
std::vector<DnDEquipment> DnDEquipment::actions::getWeaponsFor(std::optional<DnDWeaponComplexity> complexity,
                                                               std::optional<DnDWeaponRange> range) const {
  std::vector<DnDEquipment> weapons;
  for (DnDEquipment item : getAllEquipmentWith(DnDEquipmentType::weapon)) {
    // It is typed as a weapon but left out of every group, so a list can complete the simple melee
    // weapons without holding it.
    if (item == E::unarmedStrike) continue;
    if (complexity || range) {
      const VLWeapon weapon = std::get<VLWeapon>(item.object());
      if (range && weapon.range != *range) continue;
      if (complexity && weapon.complexity != *complexity) continue;
    }
    weapons.push_back(item);
  }
  return weapons;
}

std::string DnDEquipment::actions::getStringFrom(const std::vector<WeaponGroup>& combinations) const {
  for (const GroupText& row : groupTexts()) {
    // Order, repeats and extra groups in the input do not matter. Simple melee with martial ranged
    // fits no joint row and is named "Simple Melee Weapons", without mention of the other group.
    // If no row fits, the result is empty.
    const bool named = std::all_of(row.groups.begin(), row.groups.end(), [&](const WeaponGroup& group) {
      return std::find(combinations.begin(), combinations.end(), group) != combinations.end();
    });
    if (named) return std::string(row.text);
  }
  return {};
}

std::pair<std::vector<WeaponGroup>, std::vector<DnDEquipment>>
DnDEquipment::actions::getWeaponProficienciesFrom(const std::vector<DnDEquipment>& equipment) const {
  static const std::array<WeaponGroup, 4> kGroups{{{Complexity::simple, Range::ranged},
                                                   {Complexity::simple, Range::melee},
                                                   {Complexity::martial, Range::melee},
                                                   {Complexity::martial, Range::ranged}}};
  std::vector<WeaponGroup> complete;
  // The groups found come out in the order of this table, whatever the order of the input.
  for (const WeaponGroup& group : kGroups) {
    if (completes(equipment, getWeaponsFor(group.first, group.second))) complete.push_back(group);
  }
  std::vector<DnDEquipment> others;
  for (DnDEquipment item : equipment) {
    const auto group = groupOf(item);
    // Items that are not weapons have no group and appear in neither result. Weapons of incomplete
    // groups keep their input order and their repeats.
    if (group && std::find(complete.begin(), complete.end(), *group) == complete.end())
      others.push_back(item);
  }
  return {complete, others};
}

std::string DnDEquipment::actions::getStringFrom(const std::vector<DnDEquipment>& equipment) const {
  // Returns at once, so anything else in the list goes unmentioned.
  if (completes(equipment, constants::instruments())) return "All musical instruments";
  const auto simple = getWeaponsFor(Complexity::simple, std::nullopt);
  const auto simpleMelee = getWeaponsFor(Complexity::simple, Range::melee);
  const auto martial = getWeaponsFor(Complexity::martial, std::nullopt);
  const auto martialMelee = getWeaponsFor(Complexity::martial, Range::melee);
  // Completeness is tested on the untouched input, while named groups are removed from this copy.
  // What is left gets named item by item.
  std::vector<DnDEquipment> rest = equipment;
  std::string text;
  // Appends to the text, so the simple part must already be in place when it runs. The full
  // martial set is tried before its melee half, because a complete set would satisfy both.
  const auto takeMartial = [&](std::string_view allMartial, std::string_view allMartialMelee) {
    if (completes(equipment, martial)) {
      text += allMartial;
      drop(rest, martial);
    } else if (completes(equipment, martialMelee)) {
      text += allMartialMelee;
      drop(rest, martialMelee);
    }
  };
  if (completes(equipment, simple)) {
    text = "All simple weapons";
    drop(rest, simple);
    takeMartial(", all martial weapons", ", all martial melee weapons");
  } else if (completes(equipment, simpleMelee)) {
    text = "All simple melee weapons";
    drop(rest, simpleMelee);
  } else {
    takeMartial("All martial weapons", "All martial melee weapons");
  }
  // All simple weapons, all martial melee weapons and a longbow leave just the longbow here,
  // giving "All simple weapons, all martial melee weapons, Longbow".
  for (DnDEquipment item : rest) {
    if (!text.empty()) text += ", ";
    text += item.object().proper();
  }
  return text.empty() ? "None" : text;
}

} // namespace quorin
