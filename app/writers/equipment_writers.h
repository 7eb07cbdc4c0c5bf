#pragma once

// The writers of home-made weapons, armor, items and magic items, and the records they replace: a
// weapon's standard properties, its to-hit abilities and damage dice; a magic item's property
// features and base items. Home-made content is linked (and on replacing only unlinked); built-in
// content is kept as references owned by the item. A number that does not fit its stored field
// refuses the whole write, naming the field, and nothing changes.

#include "app/store/velmora_model.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/forward.h"
#include "framework/data/equipment/dnd_magic_item_type.h"
#include "framework/data/equipment/dnd_weapon_properties.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/models/vl_source.h"
#include "framework/rules/dnd_stats.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class WriteCheck;
template <class Owner>
struct FeatureLinks;

/// A weapon's standard properties and the values some of them need; a property whose value is
/// missing is stored as absent.
struct StandardWeaponProperties {
  std::vector<quorin::DnDWeaponProperties> properties;
  std::optional<std::int64_t> normalRange;
  std::optional<std::int64_t> maxRange;
  std::optional<std::int64_t> reloadMagazine;
  std::optional<std::string> misfireDescription;
  std::optional<std::string> specialDescription;
  std::shared_ptr<quorin::VLDice> versatileDice;
};

struct WeaponValues {
  std::string name;
  std::string complexity;
  std::string range;
  std::string costCurrency;
  std::int64_t cost = 0;
  std::string propertiesText;
  double weight = 0;
  /// Stored as given.
  std::string rarity;
  std::vector<std::shared_ptr<quorin::VLDiceRoll>> damageDice;
  std::vector<quorin::DnDStats> toHitAbilities;
  StandardWeaponProperties standardProperties;
  const quorin::VLSource* source = nullptr;
  std::optional<std::vector<std::string>> tagNames;
};

struct ArmorValues {
  std::string name;
  std::string armorType;
  std::int64_t armorClass = 0;
  std::string costCurrency;
  std::int64_t cost = 0;
  std::string propertiesText;
  double weight = 0;
  std::string rarity;
  bool hasBonusArmorClass = false;
  std::int64_t bonusArmorClass = 0;
  std::int64_t dexterityBonusKind = 0;
  bool hasStrengthRequirement = false;
  std::int64_t strengthRequirement = 0;
  bool hasStealthDisadvantage = false;
  const quorin::VLSource* source = nullptr;
  std::optional<std::vector<std::string>> tagNames;
};

struct ItemValues {
  std::string name;
  /// Stored as given.
  std::string costCurrency;
  std::int64_t cost = 0;
  std::string propertiesText;
  double weight = 0;
  std::string rarity;
  bool isTool = false;
  std::vector<std::shared_ptr<quorin::VLDiceRoll>> damageDice;
  const quorin::VLSource* source = nullptr;
  bool isContainer = false;
  std::optional<std::vector<std::string>> tagNames;
};

struct MagicItemValues {
  std::string name;
  /// Stored as given.
  std::string currency;
  std::int64_t cost = 0;
  std::string additionalInformation;
  /// A weapon or armor item stores its first base item's weight instead.
  double weight = 0;
  /// Stored as given.
  std::string rarity;
  bool requiresAttunement = false;
  std::int64_t magicBonus = 0;
  bool isAnyVariant = false;
  UVLFeatureContainerList propertyFeatures;
  /// The write leaves the stored property links as they are, for its caller to replace them a few at
  /// a time (`FeatureRelinking`): `propertyFeatures` is then not read.
  bool propertiesLinkedApart = false;
  quorin::DnDMagicItemType baseKind = quorin::DnDMagicItemType::magical;
  std::optional<std::vector<UVLEquipment>> baseItems;
  const quorin::VLSource* source = nullptr;
  bool isContainer = false;
  std::optional<std::vector<std::string>> tagNames;
};

platform::foundation::Expected<CustomPWeapon*> mastermind(CustomPWeapon* previous,
                                                          const WeaponValues& values);
platform::foundation::Expected<CustomPArmor*> mastermind(CustomPArmor* previous, const ArmorValues& values);
platform::foundation::Expected<CustomPItem*> mastermind(CustomPItem* previous, const ItemValues& values);
/// Whether the item's numbers fit their stored fields: the refusal naming the first that does not.
platform::foundation::Status checkMagicItem(const MagicItemValues& values);
platform::foundation::Expected<CustomPMagicItem*> mastermind(CustomPMagicItem* previous,
                                                             const MagicItemValues& values);

/// A new standard-property record in place of the weapon's old one; without saving.
void replaceStandardProperties(CustomPWeapon& weapon, const StandardWeaponProperties& standard,
                               WriteCheck& check);
/// The links `replaceMagicItemProperties` replaces.
FeatureLinks<CustomPMagicItem> magicItemPropertyLinks();
/// Home-made features linked, built-in ones referenced as "feature"; without saving.
void replaceMagicItemProperties(const UVLFeatureContainerList& features, CustomPMagicItem& magicItem,
                                WriteCheck& check);
/// Armor and weapon kinds keep their base items of that kind (home-made ones linked, built-in ones
/// referenced as "armor" or "weapon"; equipment of another kind is no base and is skipped); any
/// other kind stores its raw value and no base items. Without saving.
void replaceMagicItemBaseItems(quorin::DnDMagicItemType kind,
                               const std::optional<std::vector<UVLEquipment>>& items,
                               CustomPMagicItem& magicItem, WriteCheck& check);

} // namespace velmora
