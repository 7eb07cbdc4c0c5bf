// The texts of a magic item's detail card and list rows.

#include "app/universal/equipment/uvl_magic_item.h"

#include "app/store/velmora_model.h"
#include "app/universal/equipment/equipment_sources.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/features/uvl_feature_container.h"
#include "framework/look/dnd_font_tag.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"

#include <string_view>

namespace velmora {

using quorin::DnDFontTag;
using quorin::DnDMagicItemType;

namespace {

constexpr std::string_view kMagicItemLineBreak = "\r\n";
// Joins whole sections, so a single section or an empty list puts no stray blank line into the
// card.
constexpr std::string_view kBlankLine = "\r\n\r\n";

std::string medium(const std::string& text) {
  return DnDFontTag::mediumS + text + DnDFontTag::mediumE;
}

// Puts the level line between name and description only when the container is a leveled feature
// and has a level. A leveled feature without a level goes straight from its name to its
// description.
std::string propertySection(const UVLFeatureContainer& container) {
  std::string section = medium(container.name());
  if (container.type == quorin::DnDFeatureType::leveledFeature)
    if (const auto level = container.level()) section += "\r\nCharacter Level " + std::to_string(*level);
  return section + std::string(kMagicItemLineBreak) + container.description(true, false);
}

std::string baseNameOf(const UVLWeapon& weapon) {
  return weapon.name();
}
std::string baseNameOf(const UVLArmor& armor) {
  return armor.name();
}

/// "Base Properties (Longsword)" in medium weight, then the base's properties or "None".
template <class Base>
std::string baseBlock(const Base& base, const std::string& baseProperties) {
  // The blank check belongs here because a base can exist and still have nothing to list; the
  // heading then stands above "None".
  return medium("Base Properties (" + baseNameOf(base) + ")") + std::string(kMagicItemLineBreak) +
         quorin::nonBlank(baseProperties, "None");
}

} // namespace

std::string UVLMagicItem::propertyFeaturesText() const {
  std::vector<std::string> sections;
  for (const auto& container : propertyFeatures())
    sections.push_back(propertySection(*container));
  return quorin::joinedText(sections, kBlankLine);
}

// Keeps two kinds of absence apart. Nullopt means no kind, or an armor or weapon without a first
// base; the empty text means a kind that has no base to describe, such as "potion".
std::optional<std::string> UVLMagicItem::baseItemProperties() const {
  const auto kind = baseType();
  if (!kind) return std::nullopt;
  if (*kind == DnDMagicItemType::armor) {
    const auto base = firstBaseArmor();
    return base ? std::optional(base->properties()) : std::nullopt;
  }
  if (*kind == DnDMagicItemType::weapon) {
    const auto base = firstBaseWeapon();
    return base ? std::optional(base->propertiesText()) : std::nullopt;
  }
  return std::string();
}

std::string UVLMagicItem::properties() const {
  if (!isCustom) {
    const auto record = magicItemRecordOf(magicItem);
    if (record == nullptr) return {};
    std::vector<std::string> parts;
    // A base is shown only when the record names exactly one. With several there is no single base
    // whose properties would fit, so the description stands alone.
    if (record->equipment && record->equipment->size() == 1)
      if (const auto base = getEquipmentFrom(record->equipment->front())) parts.push_back(base->properties());
    if (!record->itemDescription.empty()) parts.push_back(record->itemDescription);
    return quorin::joinedText(parts, kBlankLine);
  }
  const std::string features = propertyFeaturesText();
  const auto kind = baseType();
  const auto baseProperties = baseItemProperties();
  std::optional<std::string> block;
  // An empty kind compares unequal to every case, so an item without a kind skips both branches
  // and shows its features alone.
  if (kind == DnDMagicItemType::weapon && baseProperties)
    if (const auto base = firstBaseWeapon()) block = baseBlock(*base, *baseProperties);
  if (kind == DnDMagicItemType::armor && baseProperties)
    if (const auto base = firstBaseArmor()) block = baseBlock(*base, *baseProperties);
  if (!block) return features;
  return features.empty() ? *block : *block + std::string(kBlankLine) + features;
}

// A weapon passed in takes precedence over the item's first base, but it cannot turn another kind
// of item into a weapon: the kind is checked first.
std::optional<std::string> UVLMagicItem::damageText(const std::optional<UVLWeapon>& weapon) const {
  if (baseType() != DnDMagicItemType::weapon) return std::nullopt;
  const auto base = weapon ? weapon : firstBaseWeapon();
  if (!base) return std::nullopt;
  const std::int64_t bonus = magicBonus();
  // Without a bonus the base's own text is used, which avoids a trailing " + 0".
  if (bonus == 0) return base->damageText();
  const std::string bonusText = std::to_string(bonus);
  if (base->isCustom) {
    const auto rolls = base->damageDice();
    // Has to come before the dereference below; a weapon without dice gives no text instead of a
    // bare bonus.
    if (rolls.empty()) return std::nullopt;
    return *joinedRollTexts(rolls) + " + " + bonusText;
  }
  const auto record = weaponRecordOf(base->weapon);
  if (!record || record->damage.empty()) return std::nullopt;
  if (record->damage.size() > 1) platform::foundation::log("error!, " + name());
  // Only the first roll is shown, even when the log above reported more. A longsword with bonus 1
  // gives "1d8 Slashing Damage + 1".
  return record->damage.front()->readable() + " + " + bonusText;
}

std::optional<std::string> UVLMagicItem::armorClassText(const std::optional<UVLArmor>& armor) const {
  if (baseType() != DnDMagicItemType::armor) return std::nullopt;
  const auto base = armor ? armor : firstBaseArmor();
  if (!base) return std::nullopt;
  // The bonus is handed down instead of appended, because it belongs inside the number: armor 14
  // with bonus 1 reads "15 + DEX (max +2)".
  return base->armorClassTextWith(magicBonus());
}

} // namespace velmora
