// The records of the built-in equipment, built on every read from the generated rows. Armour,
// weapons and mundane items are made here; the magic cases go to the builders of their blocks.

#include "framework/data/equipment/dnd_equipment_records.h"

#include "framework/models/vl_equipment.h"
#include "framework/records/equipment/dnd_equipment_positions.h"
#include "framework/records/equipment/dnd_magic_item_builders.h"
#include "platform/foundation/assert.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <utility>

namespace quorin {

namespace {

using E = DnDEquipment;

// A row is found by its position, not by a name, so the files with one row per case must list
// their rows in the order of the cases. The static_asserts compare counts and would not notice two
// swapped rows.
constexpr auto kArmor = std::to_array<ArmorRecordRow>({
#include "framework/data/equipment/dnd_equipment_record_armor.inc"
});
// Armour comes first in the enumeration, so the value of club, the first weapon, is also the
// number of armours: 13.
static_assert(kArmor.size() == E::club, "one row per armour");

constexpr auto kWeapons = std::to_array<WeaponRecordRow>({
#include "framework/data/equipment/dnd_equipment_record_weapons.inc"
});
static_assert(kWeapons.size() == E::landVehicles - E::club, "one row per weapon");

// One pool shared by the weapon rows, which hold a start index and a count into it. Inserting a
// property in the middle therefore shifts the start of the rows that read behind it.
constexpr auto kWeaponProperties = std::to_array<DnDWeaponProperties>({
#include "framework/data/equipment/dnd_equipment_record_weapon_properties.inc"
});

// Read by fixed index in specialRulesText: the lance's text first, the net's second.
constexpr auto kSpecialRules = std::to_array<std::string_view>({
#include "framework/data/equipment/dnd_equipment_record_specials.inc"
});

constexpr auto kItems = std::to_array<ItemRecordRow>({
#include "framework/data/equipment/dnd_equipment_record_items.inc"
});
static_assert(kItems.size() == E::adamantineArmor - E::landVehicles, "one row per mundane item");

constexpr auto kPackContents = std::to_array<PackContentRow>({
#include "framework/data/equipment/dnd_equipment_record_pack_contents.inc"
});

constexpr auto kMagicItems = std::to_array<MagicItemRecordRow>({
#include "framework/data/equipment/dnd_equipment_record_magic_items.inc"
});
static_assert(kMagicItems.size() == E::battleaxePlusOne - E::adamantineArmor, "one row per magic item");

constexpr auto kMagicItemEquipment = std::to_array<DnDEquipment>({
#include "framework/data/equipment/dnd_equipment_record_magic_item_equipment.inc"
});

constexpr auto kMagicItemFeatures = std::to_array<DnDFeatures>({
#include "framework/data/equipment/dnd_equipment_record_magic_item_features.inc"
});

constexpr auto kMagicItemRolls = std::to_array<EquipmentRollRow>({
#include "framework/data/equipment/dnd_equipment_record_magic_item_rolls.inc"
});

// Turns the rows' negative marker into an absent value. Zero is a real value and stays: the sling
// weighs 0, while the unarmed strike has no weight.
std::optional<double> givenUnlessNegative(double value) {
  if (value < 0) return std::nullopt;
  return value;
}

// Copies an armour row field by field, keeping the negative markers for a missing armour class out
// of the record. The shield shows it: no baseAC, and a bonusAC of 2.
VLArmor armorObject(DnDEquipment item) {
  const ArmorRecordRow& row = armorRecordRow(item);
  VLArmor armor;
  armor.proper = item.proper();
  armor.armorType = row.armorType;
  armor.cost = row.cost;
  armor.currency = row.currency;
  armor.hasStealthDisadvantage = row.hasStealthDisadvantage;
  armor.hasStrengthRequirement = row.hasStrengthRequirement;
  if (row.hasStrengthRequirement) armor.strengthRequirement = row.strengthRequirement;
  if (row.baseAC >= 0) armor.baseAC = row.baseAC;
  if (row.bonusAC >= 0) armor.bonusAC = row.bonusAC;
  armor.hasDexModBonus = row.hasDexModBonus;
  armor.hasDexModLimit = row.hasDexModLimit;
  armor.weight = givenUnlessNegative(row.weight);
  return armor;
}

// Melee weapons attack with Strength, ranged ones with Dexterity, finesse weapons with either.
std::vector<DnDStats> toHitSkillOf(DnDWeaponRange range, std::span<const DnDWeaponProperties> properties) {
  // Finesse is looked for before the range is considered. The dart is ranged but also finesse, so
  // it gets Strength and Dexterity instead of Dexterity alone.
  for (DnDWeaponProperties property : properties) {
    if (property == DnDWeaponProperties::finesse) return {DnDStats::strength, DnDStats::dexterity};
  }
  if (range == DnDWeaponRange::ranged) return {DnDStats::dexterity};
  return {DnDStats::strength};
}

VLWeapon weaponObject(DnDEquipment item) {
  const WeaponRecordRow& row = weaponRecordRow(item);
  const auto properties = weaponPropertyRows(row);
  VLWeapon weapon;
  weapon.proper = item.proper();
  weapon.range = row.range;
  weapon.complexity = row.complexity;
  weapon.properties.assign(properties.begin(), properties.end());
  weapon.weight = givenUnlessNegative(row.weight);
  const EquipmentPrice price = equipmentPrice(row.hasPrice, row.cost, row.currency);
  weapon.cost = price.cost;
  weapon.currency = price.currency;
  // A weapon without damage keeps an empty list, as the net does, so readers must check before
  // taking the first roll.
  if (row.hasDamage) weapon.damage.push_back(equipmentRoll(row.damage));
  weapon.toHitSkill = toHitSkillOf(row.range, properties);
  return weapon;
}

// Missing values have different markers in the row: a flag for price and roll, an empty text for
// the speed unit, a negative number for weight, speed and capacity.
std::shared_ptr<VLItem> itemObject(DnDEquipment item) {
  const ItemRecordRow& row = itemRecordRow(item);
  const EquipmentPrice price = equipmentPrice(row.hasPrice, row.cost, row.currency);
  std::optional<std::vector<std::shared_ptr<VLDiceRoll>>> roll;
  // emplace(1, roll) makes a list of one roll, not a list holding the number 1.
  if (row.hasRoll) roll.emplace(1, equipmentRoll(row.roll));
  std::optional<std::string> speedUnit;
  if (!row.speedUnit.empty()) speedUnit = std::string(row.speedUnit);
  std::optional<std::int64_t> carryingCapacity;
  if (row.carryingCapacity >= 0) carryingCapacity = row.carryingCapacity;
  auto record =
      std::make_shared<VLItem>(item.proper(), std::string(row.description), DnDRarity::common,
                               givenUnlessNegative(row.weight), price.cost, price.currency, std::move(roll),
                               givenUnlessNegative(row.speed), std::move(speedUnit), carryingCapacity);
  record->isTool = row.isTool;
  record->isContainer = row.isContainer;
  // The contents list is created when there is something to put in it, so an item without contents
  // has no list rather than an empty one.
  if (row.contentCount > 0) {
    auto& contents = record->startingContainerItems.emplace();
    for (const PackContentRow& content : packContentRows(row))
      contents.emplace_back(content.count, content.item);
  }
  return record;
}

} // namespace

// Magic cases share one type, so they are split by position: below battleaxePlusOne lie the items
// of the rules, from there to just before paddedPlusOne the weapons, and from paddedPlusOne on the
// armour. A new case must be declared inside its own range.
EquipmentBlock equipmentBlockOf(DnDEquipment item) {
  switch (item.type().value()) {
  case DnDEquipmentType::armor:
    return EquipmentBlock::armor;
  case DnDEquipmentType::weapon:
    return EquipmentBlock::weapon;
  case DnDEquipmentType::item:
    return EquipmentBlock::item;
  case DnDEquipmentType::magicItem:
    if (item.value() < E::battleaxePlusOne) return EquipmentBlock::magicItem;
    return item.value() < E::paddedPlusOne ? EquipmentBlock::magicWeapon : EquipmentBlock::magicArmor;
  }
  platform::foundation::unreachable("unknown equipment type");
}

EquipmentPrice equipmentPrice(bool hasPrice, std::int32_t cost, DnDCurrency currency) {
  // Without a price the row's cost and currency are ignored, so whatever they hold does not show
  // up as a price.
  if (!hasPrice) return {};
  return {cost, currency};
}

std::shared_ptr<VLDiceRoll> equipmentRoll(const EquipmentRollRow& row) {
  std::optional<std::int64_t> base;
  // The base can carry the whole damage: the blowgun has 0 dice with 0 faces and a base of 1.
  // Without the flag the base is absent, not 0.
  if (row.hasBase) base = row.base;
  return std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(row.num, row.faces, base), row.type,
                                      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

// The armour block starts at 0, so the value is the index. The reference points into a constant
// table and stays valid for the whole program run.
const ArmorRecordRow& armorRecordRow(DnDEquipment armor) {
  assert(equipmentBlockOf(armor) == EquipmentBlock::armor && "not an armour");
  return kArmor[armor.value()];
}

const WeaponRecordRow& weaponRecordRow(DnDEquipment weapon) {
  assert(equipmentBlockOf(weapon) == EquipmentBlock::weapon && "not a weapon");
  // Subtracting the block's first case makes the index start at 0, so club itself gives row 0.
  return kWeapons[weapon.value() - E::club];
}

// The row's start and count must lie within the pool; a count of 0, as for the mace, gives an
// empty span.
std::span<const DnDWeaponProperties> weaponPropertyRows(const WeaponRecordRow& row) {
  return std::span<const DnDWeaponProperties>(kWeaponProperties)
      .subspan(row.firstProperty, row.propertyCount);
}

const ItemRecordRow& itemRecordRow(DnDEquipment item) {
  assert(equipmentBlockOf(item) == EquipmentBlock::item && "not a mundane item");
  return kItems[item.value() - E::landVehicles];
}

std::span<const PackContentRow> packContentRows(const ItemRecordRow& row) {
  return std::span<const PackContentRow>(kPackContents).subspan(row.firstContent, row.contentCount);
}

const MagicItemRecordRow& magicItemRecordRow(DnDEquipment item) {
  assert(equipmentBlockOf(item) == EquipmentBlock::magicItem && "not a magic item of the rules");
  return kMagicItems[item.value() - E::adamantineArmor];
}

std::span<const DnDEquipment> magicItemEquipmentRows(const MagicItemRecordRow& row) {
  return std::span<const DnDEquipment>(kMagicItemEquipment).subspan(row.firstEquipment, row.equipmentCount);
}

std::span<const DnDFeatures> magicItemFeatureRows(const MagicItemRecordRow& row) {
  return std::span<const DnDFeatures>(kMagicItemFeatures).subspan(row.firstFeature, row.featureCount);
}

std::span<const EquipmentRollRow> magicItemRollRows(const MagicItemRecordRow& row) {
  return std::span<const EquipmentRollRow>(kMagicItemRolls).subspan(row.firstRoll, row.rollCount);
}

std::string_view specialRulesText(DnDEquipment weapon) {
  if (weapon == E::lance) return kSpecialRules[0];
  if (weapon == E::net) return kSpecialRules[1];
  return {};
}

VLEquipment DnDEquipment::object() const {
  switch (equipmentBlockOf(*this)) {
  case EquipmentBlock::armor:
    return armorObject(*this);
  case EquipmentBlock::weapon:
    return weaponObject(*this);
  case EquipmentBlock::item:
    return itemObject(*this);
  case EquipmentBlock::magicItem:
    // The results of the magic builders are dereferenced, so a builder must yield a record for any
    // case of its block; the switch sees to it that no case of another block gets there.
    return *magicItemObject(*this);
  case EquipmentBlock::magicWeapon:
    return *magicWeaponObject(*this);
  case EquipmentBlock::magicArmor:
    return *magicArmorObject(*this);
  }
  platform::foundation::unreachable("unknown equipment block");
}

} // namespace quorin
