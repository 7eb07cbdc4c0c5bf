/*
 * Answers questions about one piece of armor from either a stored entity or a built-in case,
 * chosen by `isCustom`. Each instance reader follows the same path: find the live entity or the
 * armor record, give the fallback if there is none, then derive the value. Nothing is cached, so a
 * change to the entity shows in the next call. The armour class text is built apart from `baseAC`
 * and `bonusAC` and can differ from them where a stored number is 0. The two list functions pair
 * the built-in armor with the stored ones.
 */
#include "app/universal/equipment/uvl_armor.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/velmora_model.h"
#include "app/universal/equipment/equipment_sources.h"
#include "app/universal/equipment/kind_lists.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/support/text_helpers.h"

#include <string_view>
#include <utility>

namespace velmora {

using quorin::DnDEquipment;
using quorin::DnDEquipmentType;

namespace {

// Placed between sentences, not after the last one, so a single sentence carries no trailing line
// breaks.
constexpr std::string_view kPropertySeparator = "\r\n\r\n";
/// The shield's text is fixed, whatever its record holds.
constexpr std::int64_t kShieldBonus = 2;
constexpr std::string_view kStealthSentence =
    "Stealth Disadvantage : This armor has disadvantage on stealth skill checks.";

/// Which Dexterity part the armour class text of a built-in body armour takes, as a Dexterity bonus
/// index; the text follows the case, not the record's Dexterity flags.
struct ArmorClassRow {
  DnDEquipment::Case armor;
  std::int64_t dexBonusTypeIndex;
};

// The shield has no row because `armorClassTextWith` answers it before the lookup. A built-in body
// armour without a row here gets no armour class text at all.
constexpr ArmorClassRow kBodyArmorRows[] = {
    {DnDEquipment::padded, 1},      {DnDEquipment::leather, 1},    {DnDEquipment::studdedLeather, 1},
    {DnDEquipment::hide, 2},        {DnDEquipment::chainShirt, 2}, {DnDEquipment::scaleMail, 2},
    {DnDEquipment::breastplate, 2}, {DnDEquipment::halfPlate, 2},  {DnDEquipment::ringMail, 0},
    {DnDEquipment::chainMail, 0},   {DnDEquipment::splint, 0},     {DnDEquipment::plate, 0},
};

std::optional<std::int64_t> bodyArmorDexIndexOf(DnDEquipment armor) {
  for (const ArmorClassRow& row : kBodyArmorRows)
    if (row.armor == armor.value()) return row.dexBonusTypeIndex;
  return std::nullopt;
}

// An index other than 1 or 2 gives the bare number: 14 with index 2 is "14 + DEX (max +2)", with
// index 3 just "14".
std::string withDexterity(std::int64_t armorClass, std::int64_t dexBonusTypeIndex) {
  const std::string value = std::to_string(armorClass);
  if (dexBonusTypeIndex == 2) return value + " + DEX (max +2)";
  if (dexBonusTypeIndex == 1) return value + " + DEX";
  return value;
}

// A stored 0 counts as "not set" for the number readers.
std::optional<std::int64_t> nonZero(std::int64_t value) {
  return value != 0 ? std::optional<std::int64_t>(value) : std::nullopt;
}

} // namespace

std::string UVLArmor::name() const {
  if (isCustom) {
    const CustomPArmor* entity = liveEntity(customArmor);
    return entity != nullptr ? storedText(entity->name()) : std::string();
  }
  return recordNameOf(armor);
}

std::int64_t UVLArmor::costValue() const {
  if (isCustom) {
    const CustomPArmor* entity = liveEntity(customArmor);
    return entity != nullptr ? entity->costValue() : 0;
  }
  const auto record = armorRecordOf(armor);
  return record ? record->cost : 0;
}

quorin::DnDCurrency UVLArmor::costCurrency() const {
  if (isCustom) {
    const CustomPArmor* entity = liveEntity(customArmor);
    // Copper covers two cases at once: a missing entity is passed on as no text, and a text that
    // names no coin comes back as none.
    return storedCurrency(entity != nullptr ? entity->costType() : std::nullopt)
        .value_or(quorin::DnDCurrency::copper);
  }
  const auto record = armorRecordOf(armor);
  return record ? record->currency : quorin::DnDCurrency::copper;
}

std::optional<quorin::DnDArmorType> UVLArmor::armorType() const {
  if (isCustom) {
    const CustomPArmor* entity = liveEntity(customArmor);
    if (entity == nullptr) return std::nullopt;
    return quorin::DnDArmorType::actions().getArmorTypeFrom(storedText(entity->type()));
  }
  const auto record = armorRecordOf(armor);
  return record ? std::optional(record->armorType) : std::nullopt;
}

std::optional<std::int64_t> UVLArmor::baseAC() const {
  if (isCustom) {
    const CustomPArmor* entity = liveEntity(customArmor);
    // The flag decides which of the two stored numbers counts. With ac 14, bonus 2 and the flag
    // set, this gives none and `bonusAC` gives 2.
    if (entity == nullptr || entity->hasBonusAC()) return std::nullopt;
    return nonZero(entity->ac());
  }
  const auto record = armorRecordOf(armor);
  // A found record implies that `armor` holds a case, so the record test has to come before the
  // dereference.
  if (!record || armor->value() == DnDEquipment::shield) return std::nullopt;
  return record->baseAC;
}

std::optional<std::int64_t> UVLArmor::bonusAC() const {
  if (isCustom) {
    const CustomPArmor* entity = liveEntity(customArmor);
    if (entity == nullptr || !entity->hasBonusAC()) return std::nullopt;
    return nonZero(entity->bonusAC());
  }
  const auto record = armorRecordOf(armor);
  if (!record || armor->value() != DnDEquipment::shield) return std::nullopt;
  return record->bonusAC;
}

std::int64_t UVLArmor::dexBonusTypeIndex() const {
  if (isCustom) {
    const CustomPArmor* entity = liveEntity(customArmor);
    return entity != nullptr ? entity->dexBonusTypeIndex() : 0;
  }
  const auto record = armorRecordOf(armor);
  if (!record) return 0;
  // The limit is tested first, so a record with both Dexterity flags set gives 2 and not 1.
  if (record->hasDexModLimit) return 2;
  return record->hasDexModBonus ? 1 : 0;
}

bool UVLArmor::hasStealthDisadvantage() const {
  if (isCustom) {
    const CustomPArmor* entity = liveEntity(customArmor);
    return entity != nullptr && entity->hasStealthDisadvantage();
  }
  const auto record = armorRecordOf(armor);
  return record && record->hasStealthDisadvantage;
}

std::optional<std::int64_t> UVLArmor::strengthRequirement() const {
  if (isCustom) {
    const CustomPArmor* entity = liveEntity(customArmor);
    // The flag decides, not the number: a flagged 0 is returned as 0, while an unflagged 13 gives
    // none.
    if (entity == nullptr || !entity->hasStrengthRequirement()) return std::nullopt;
    return entity->strengthRequirement();
  }
  const auto record = armorRecordOf(armor);
  if (!record || !record->hasStrengthRequirement) return std::nullopt;
  return record->strengthRequirement;
}

std::string UVLArmor::properties() const {
  // The record lookup serves as a kind check here: a dagger's case gives the empty text instead of
  // the dagger's own properties.
  if (!isCustom) return armorRecordOf(armor) ? armor->properties() : std::string();
  std::vector<std::string> pieces;
  if (hasStealthDisadvantage()) pieces.emplace_back(kStealthSentence);
  if (const auto strength = strengthRequirement())
    pieces.push_back("Strength Requirement : This armor requires " + std::to_string(*strength) +
                     " Strength to wield");
  // A missing entity also ends here, because both readers above fall back and leave `pieces`
  // empty.
  return quorin::nonBlank(quorin::joinedText(pieces, kPropertySeparator), "No properties");
}

std::optional<std::string> UVLArmor::armorClassText() const {
  return armorClassTextWith(0);
}

std::optional<std::string> UVLArmor::armorClassTextWith(std::int64_t magicBonus) const {
  if (isCustom) {
    const CustomPArmor* entity = liveEntity(customArmor);
    if (entity == nullptr) return std::nullopt;
    // The magic bonus is added before the sign is written, so a stored -1 with a magic bonus of 1
    // reads "+0".
    if (entity->hasBonusAC()) return quorin::signedText(entity->bonusAC() + magicBonus);
    // Reads the raw stored number, so an ac of 0 still gives the text "0" although `baseAC` gives
    // none.
    return withDexterity(entity->ac() + magicBonus, entity->dexBonusTypeIndex());
  }
  const auto record = armorRecordOf(armor);
  if (!record) return std::nullopt;
  // Has to precede the table lookup, which would find no row for the shield. A magic bonus of 2
  // gives 2 + 2, so "+4".
  if (armor->value() == DnDEquipment::shield) return quorin::signedText(kShieldBonus + magicBonus);
  const auto dexBonusTypeIndex = bodyArmorDexIndexOf(*armor);
  if (!dexBonusTypeIndex) return std::nullopt;
  if (!record->baseAC) return "error";
  return withDexterity(*record->baseAC + magicBonus, *dexBonusTypeIndex);
}

std::vector<UVLTag> UVLArmor::tags() const {
  if (isCustom) {
    const CustomPArmor* entity = liveEntity(customArmor);
    // Without an entity even the kind's tag is left out.
    return entity != nullptr ? storedKindTags(entity->tags(), quorin::DnDTags::typeArmor)
                             : std::vector<UVLTag>{};
  }
  // Keeps a case of another kind from being tagged as armor.
  if (!armorRecordOf(armor)) return {};
  return builtInKindTags(*armor, quorin::DnDTags::typeArmor);
}

std::vector<UVLArmor> UVLArmor::allArmor() {
  // The `velmora::` prefix is needed: inside the class the bare name finds the static member
  // below, which takes a completion and hides the store fetch.
  return builtInFirst<UVLArmor>(DnDEquipmentType::armor, velmora::getCustomArmor());
}

void UVLArmor::getCustomArmor(std::function<void(std::vector<UVLArmor> armor)> completion) {
  // The fetch runs now, but wrappers and names are made on the later turn, so an armor renamed in
  // between is sorted by its new name.
  deliverStoredFirst<UVLArmor>(DnDEquipmentType::armor, velmora::getCustomArmor(), std::move(completion));
}
} // namespace velmora
