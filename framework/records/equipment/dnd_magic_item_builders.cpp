/*
 * Builds the records of magic equipment and names them without building them. Each builder checks
 * the block of the case first and returns nothing outside its own. The +1/+2/+3 variants are
 * derived from position: the offset of a case in its block, divided by three, picks the base, and
 * the remainder gives the bonus and so the rarity. Other magic items are read from data rows,
 * where marker values such as a zero bonus become absent fields. Builders and name lookup share
 * the same naming helpers, so both give the same text.
 */
#include "framework/records/equipment/dnd_magic_item_builders.h"

#include "framework/data/equipment/dnd_equipment_records.h"
#include "framework/records/equipment/dnd_equipment_positions.h"
#include "framework/support/case_subset.h"
#include "platform/foundation/assert.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace quorin {

namespace {

using E = DnDEquipment;

// The base of each +1/+2/+3 weapon, in the variants' order: the battleaxe leads.
constexpr std::array<E::Case, 37> kVariantWeapons{
    E::battleaxe,   E::club,     E::dagger,       E::greatclub,    E::handaxe,       E::javelin,
    E::lightHammer, E::mace,     E::quarterstaff, E::sickle,       E::spear,         E::lightCrossbow,
    E::dart,        E::shortbow, E::sling,        E::flail,        E::glaive,        E::greataxe,
    E::greatsword,  E::halberd,  E::lance,        E::longsword,    E::maul,          E::morningstar,
    E::pike,        E::rapier,   E::scimitar,     E::shortsword,   E::trident,       E::warPick,
    E::warhammer,   E::whip,     E::blowgun,      E::handCrossbow, E::heavyCrossbow, E::longbow,
    E::net,
};
// For 37 weapons the block must span 111 cases. Only the count is checked: two weapons swapped in
// the table would still compile and give their variants the wrong base.
static_assert(kVariantWeapons.size() * 3 == E::paddedPlusOne - E::battleaxePlusOne,
              "three variants per weapon");

// Rarity by bonus, +1 first.
constexpr std::array<DnDRarity::Case, 3> kWeaponRarities{DnDRarity::uncommon, DnDRarity::rare,
                                                         DnDRarity::veryRare};
// One step rarer than a weapon of the same bonus.
constexpr std::array<DnDRarity::Case, 3> kArmorRarities{DnDRarity::rare, DnDRarity::veryRare,
                                                        DnDRarity::legendary};

// Offsets 0, 1 and 2 give 1, 2 and 3, and offset 3 starts again at 1, so the variants of a base
// must stand together in rising order.
std::size_t variantBonus(std::size_t offset) {
  return offset % 3 + 1;
}

std::string variantName(DnDEquipment base, std::size_t offset) {
  return base.proper() + " +" + std::to_string(variantBonus(offset));
}

// Offset 65 gives index 21, the longsword, and its remainder 2 gives +3.
DnDEquipment variantWeaponBase(std::size_t offset) {
  return kVariantWeapons[offset / 3];
}

// The armour variants follow the armour of the catalogue in its order.
DnDEquipment variantArmorBase(std::size_t offset) {
  // The quotient is itself the case value, which works only while the armour starts the catalogue
  // at value 0: offset 38 gives 12, the shield.
  return DnDEquipment(static_cast<E::Case>(offset / 3));
}

VLEquipment variantObject(DnDMagicItemType type, DnDEquipment base, std::size_t offset,
                          const std::array<DnDRarity::Case, 3>& rarities) {
  const std::size_t bonus = variantBonus(offset);
  // The bonus runs from 1 to 3, so the rarity index stays within 0 to 2.
  return std::make_shared<VLMagicItem>(type, variantName(base, offset), "", false, rarities[bonus - 1], false,
                                       std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                       std::vector<DnDEquipment>{base}, static_cast<std::int64_t>(bonus),
                                       std::nullopt, std::nullopt);
}

template <typename Element>
std::optional<std::vector<Element>> presentUnlessEmpty(std::span<const Element> rows) {
  // An empty list becomes an absent field, so readers need to test only for presence.
  if (rows.empty()) return std::nullopt;
  return std::vector<Element>(rows.begin(), rows.end());
}

std::optional<std::vector<DnDEquipment>> relatedItems(const MagicItemRecordRow& row) {
  // The flag wins over any equipment rows listed for the item.
  if (row.relatesToSwords) return DnDEquipment::constants::swords();
  return presentUnlessEmpty(magicItemEquipmentRows(row));
}

std::optional<std::vector<std::shared_ptr<VLDiceRoll>>> rollsOf(const MagicItemRecordRow& row) {
  const auto rows = magicItemRollRows(row);
  if (rows.empty()) return std::nullopt;
  std::vector<std::shared_ptr<VLDiceRoll>> rolls;
  for (const EquipmentRollRow& roll : rows)
    rolls.push_back(equipmentRoll(roll));
  return rolls;
}

/// A magic item names its ammunition by its bonus, where the display name spells it out.
constexpr std::array kAmmunitionNames{std::pair{E::ammunitionPlusOne, std::string_view("Ammunition +1")},
                                      std::pair{E::ammunitionPlusTwo, std::string_view("Ammunition +2")},
                                      std::pair{E::ammunitionPlusThree, std::string_view("Ammunition +3")}};

std::string magicItemName(DnDEquipment item) {
  // Only the three numbered cases are in the table; the plain ammunitionPlus keeps its display
  // name.
  if (const auto name = caseWithin(item.value(), kAmmunitionNames)) return std::string(*name);
  return item.proper();
}

std::optional<double> weightOf(const MagicItemRecordRow& row) {
  // Taken from the longsword's own record, so the two weights cannot drift apart.
  if (row.weighsAsLongsword) return DnDEquipment(E::longsword).object().weight();
  // A negative weight marks an item without one; zero is kept as a real weight.
  if (row.weight < 0) return std::nullopt;
  return row.weight;
}

} // namespace

std::optional<VLEquipment> magicWeaponObject(DnDEquipment item) {
  if (equipmentBlockOf(item) != EquipmentBlock::magicWeapon) return std::nullopt;
  // The subtraction means something only inside the block; for a lower case it would wrap to a
  // huge index, so the check above must come first.
  const std::size_t offset = item.value() - E::battleaxePlusOne;
  return variantObject(DnDMagicItemType::weapon, variantWeaponBase(offset), offset, kWeaponRarities);
}

std::optional<VLEquipment> magicArmorObject(DnDEquipment item) {
  if (equipmentBlockOf(item) != EquipmentBlock::magicArmor) return std::nullopt;
  const std::size_t offset = item.value() - E::paddedPlusOne;
  return variantObject(DnDMagicItemType::armor, variantArmorBase(offset), offset, kArmorRarities);
}

std::optional<VLEquipment> magicItemObject(DnDEquipment item) {
  if (equipmentBlockOf(item) != EquipmentBlock::magicItem) return std::nullopt;
  const MagicItemRecordRow& row = magicItemRecordRow(item);
  const EquipmentPrice price = equipmentPrice(row.hasPrice, row.cost, row.currency);
  std::optional<std::int64_t> magicBonus;
  // A bonus of zero in the row means that the item has none.
  if (row.magicBonus != 0) magicBonus = row.magicBonus;
  std::optional<bool> isContainer;
  // The field is either true or absent, and never holds false.
  if (row.isContainer) isContainer = true;
  return std::make_shared<VLMagicItem>(row.type, magicItemName(item), std::string(row.description),
                                       row.attunement, row.rarity, row.wondrous, weightOf(row), price.cost,
                                       price.currency, rollsOf(row), relatedItems(row), magicBonus,
                                       presentUnlessEmpty(magicItemFeatureRows(row)), isContainer);
}

std::string equipmentRecordName(DnDEquipment item) {
  // Each branch must name a case just as its builder does. Without a default label, compilers can
  // warn when a new block is not handled.
  switch (equipmentBlockOf(item)) {
  case EquipmentBlock::armor:
  case EquipmentBlock::weapon:
  case EquipmentBlock::item:
    return item.proper();
  case EquipmentBlock::magicItem:
    return magicItemName(item);
  case EquipmentBlock::magicWeapon: {
    const std::size_t offset = item.value() - E::battleaxePlusOne;
    return variantName(variantWeaponBase(offset), offset);
  }
  case EquipmentBlock::magicArmor: {
    const std::size_t offset = item.value() - E::paddedPlusOne;
    return variantName(variantArmorBase(offset), offset);
  }
  }
  platform::foundation::unreachable("unknown equipment block");
}

} // namespace quorin
