#pragma once

// A magic item, built-in or home-made; every reader reads the record or the entity afresh.

#include "app/universal/equipment/uvl_armor.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "app/universal/forward.h"
#include "framework/data/equipment/dnd_currency.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/equipment/dnd_magic_item_type.h"
#include "framework/data/equipment/dnd_rarity.h"
#include "framework/models/vl_row.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// A table that one of a magic item's property features grants: its name, the text shown with it
/// and its rows.
struct UVLMagicItemPropertyTable {
  std::string name;
  std::optional<std::string> additionalInfo;
  std::vector<quorin::VLRow> rows;
};

struct UVLMagicItem {
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDEquipment> magicItem;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPMagicItem* customMagicItem = nullptr;

  // Without a source (no entity, no case, or a case whose record is not a magic item) each reader
  // gives its fallback; the name of a built-in item needs only the case.

  /// Home-made: the stored name with the magic bonus ("Flame Blade +2"); built-in: the record's name.
  std::string name() const;
  /// Weapon, armor or magical: every other kind reads as magical.
  std::optional<quorin::DnDMagicItemType> baseType() const;
  /// The specific kind of a magical item; none for weapon and armor items.
  std::optional<quorin::DnDMagicItemType> itemType() const;
  std::int64_t costValue() const;
  /// Copper whenever no coin can be read.
  quorin::DnDCurrency costCurrency() const;
  bool requiresAttunement() const;
  /// Common whenever no rarity can be read.
  quorin::DnDRarity rarity() const;
  std::string additionalInformation() const;
  std::int64_t magicBonus() const;
  bool isContainer() const;
  /// The first base weapon's or armor's weight when there is one, else the item's own.
  double weight() const;
  /// The base weapons (armor) of a weapon (armor) item by name; none for another kind, an
  /// any-variant item or no base at all.
  std::optional<std::vector<UVLEquipment>> baseWeaponItems() const;
  std::optional<std::vector<UVLEquipment>> baseArmorItems() const;
  std::optional<UVLWeapon> firstBaseWeapon() const;
  std::optional<UVLArmor> firstBaseArmor() const;
  /// The features the item grants, each with this item as its parent.
  UVLFeatureContainerList propertyFeatures() const;
  std::vector<UVLTag> tags() const;
  /// The stored spells the property features' spell effects name, once each; none for built-in
  /// items and when there are none.
  std::optional<std::vector<CustomPSpell*>> customSpellsOfFeatures() const;
  /// The stored variants of the home-made property features and the stored features their effects
  /// grant; none for built-in items and when there are none.
  std::optional<std::vector<CustomPFeature*>> customFeaturesForExport() const;
  /// The named tables of every property feature, in order.
  std::vector<UVLMagicItemPropertyTable> propertyTables() const;

  // Texts of detail cards and lists.

  /// One section per property feature, a blank line apart: its name in medium weight, the
  /// character level of a leveled one, its description.
  std::string propertyFeaturesText() const;
  /// The base item's properties (when there is one) and the item's own texts.
  std::string properties() const;
  /// The properties of the first base armor or weapon; none without a base.
  std::optional<std::string> baseItemProperties() const;
  /// A weapon item's damage with its magic bonus, from `weapon` or the first base weapon.
  std::optional<std::string> damageText(const std::optional<UVLWeapon>& weapon) const;
  /// An armor item's armour class with its magic bonus, from `armor` or the first base armor.
  std::optional<std::string> armorClassText(const std::optional<UVLArmor>& armor) const;

  /// Every built-in magic item, then every stored one, by name; equal names keep the built-in
  /// one first.
  static std::vector<UVLMagicItem> allMagicItems();
  /// The same items, fetched now and handed over on a later turn of the main queue, home-made ones
  /// first among equal names.
  static void getAllMagicItems(std::function<void(std::vector<UVLMagicItem> magicItems)> completion);
};

} // namespace velmora
