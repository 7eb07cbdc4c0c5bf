// The texts of a magic item's detail card and list rows.

#include "app/universal/equipment/uvl_magic_item.h"

#include "app/store/velmora_model.h"
#include "app/universal/equipment/equipment_sources.h"
#include "platform/foundation/log.h"

namespace velmora {

using quorin::DnDMagicItemType;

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

std::optional<std::string> UVLMagicItem::damageText(const std::optional<UVLWeapon>& weapon) const {
  if (baseType() != DnDMagicItemType::weapon) return std::nullopt;
  const auto base = weapon ? weapon : firstBaseWeapon();
  if (!base) return std::nullopt;
  const std::int64_t bonus = magicBonus();
  if (bonus == 0) return base->damageText();
  const std::string bonusText = std::to_string(bonus);
  if (base->isCustom) {
    const auto rolls = base->damageDice();
    if (rolls.empty()) return std::nullopt;
    return *joinedRollTexts(rolls) + " + " + bonusText;
  }
  const auto record = weaponRecordOf(base->weapon);
  if (!record || record->damage.empty()) return std::nullopt;
  if (record->damage.size() > 1) platform::foundation::log("error!, " + name());
  return record->damage.front()->readable() + " + " + bonusText;
}

std::optional<std::string> UVLMagicItem::armorClassText(const std::optional<UVLArmor>& armor) const {
  if (baseType() != DnDMagicItemType::armor) return std::nullopt;
  const auto base = armor ? armor : firstBaseArmor();
  if (!base) return std::nullopt;
  return base->armorClassTextWith(magicBonus());
}

} // namespace velmora
