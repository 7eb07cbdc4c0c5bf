/*
 * Looks up built-in equipment records and turns stored texts, tags and dice into values the
 * equipment wrappers can return. The four typed lookups go through one template, so a missing case
 * and a case of another kind give the same empty result. Name and weight read the record without
 * asking its kind, so a caller that needs a certain kind has to check it with a typed lookup
 * first.
 */
#include "app/universal/equipment/equipment_sources.h"

#include "app/store/stored_dice.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/models/vl_equipment.h"
#include "framework/records/equipment/dnd_magic_item_builders.h"
#include "framework/support/text_helpers.h"

#include <utility>
#include <variant>

namespace velmora {

using quorin::DnDEquipment;

namespace {

// `Record` must be the exact alternative the variant holds: the plain struct for armor and
// weapons, a shared pointer for items and magic items.
template <class Record>
std::optional<Record> recordOf(const std::optional<DnDEquipment>& equipment) {
  if (!equipment) return std::nullopt;
  auto record = equipment->object();
  auto* found = std::get_if<Record>(&record);
  if (found == nullptr) return std::nullopt;
  // `record` is a local of this function, so moving the alternative out of it saves a copy and
  // disturbs no one else.
  return std::move(*found);
}

} // namespace

std::optional<quorin::VLArmor> armorRecordOf(const std::optional<DnDEquipment>& equipment) {
  return recordOf<quorin::VLArmor>(equipment);
}

std::optional<quorin::VLWeapon> weaponRecordOf(const std::optional<DnDEquipment>& equipment) {
  return recordOf<quorin::VLWeapon>(equipment);
}

std::shared_ptr<quorin::VLItem> itemRecordOf(const std::optional<DnDEquipment>& equipment) {
  // Folds the empty optional into a null pointer, so callers have one null test for both no case
  // and another kind.
  return recordOf<std::shared_ptr<quorin::VLItem>>(equipment).value_or(nullptr);
}

std::shared_ptr<quorin::VLMagicItem> magicItemRecordOf(const std::optional<DnDEquipment>& equipment) {
  return recordOf<std::shared_ptr<quorin::VLMagicItem>>(equipment).value_or(nullptr);
}

std::string recordNameOf(const std::optional<DnDEquipment>& equipment) {
  return equipment ? quorin::equipmentRecordName(*equipment) : std::string();
}

double recordWeightOf(const std::optional<DnDEquipment>& equipment) {
  return equipment ? equipment->object().weight().value_or(0) : 0;
}

std::string storedText(std::optional<std::string> text) {
  return std::move(text).value_or(std::string());
}

std::optional<quorin::DnDCurrency> storedCurrency(const std::optional<std::string>& text) {
  return quorin::DnDCurrency::actions().getCurrencyFrom(text, true);
}

std::vector<UVLTag> storedKindTags(const std::optional<std::string>& storedTags, quorin::DnDTags kind) {
  std::vector<UVLTag> tags = tagsFrom(storedTags);
  // The kind's tag goes in even when no stored tag was found, so the result has at least one
  // entry.
  tags.push_back(UVLTag{false, kind, nullptr});
  return tags;
}

std::vector<UVLTag> builtInKindTags(DnDEquipment equipment, quorin::DnDTags kind) {
  std::vector<UVLTag> tags = makeTags(equipment.tags());
  tags.push_back(UVLTag{false, quorin::DnDTags::hardcodedContent, nullptr});
  tags.push_back(UVLTag{false, kind, nullptr});
  return tags;
}

std::vector<std::shared_ptr<quorin::VLDiceRoll>> storedDamageDice(const std::vector<VLCDDice*>& records) {
  std::vector<std::shared_ptr<quorin::VLDiceRoll>> rolls;
  for (const VLCDDice* record : records)
    if (auto roll = getDiceRollFrom(record)) rolls.push_back(std::move(roll));
  // Unreadable records were dropped above, so the comparison meets no null roll. Equal maxima keep
  // their stored order: 6, 12, 6 becomes 12, 6, 6 with the earlier 6 still ahead.
  std::stable_sort(rolls.begin(), rolls.end(),
                   [](const auto& lhs, const auto& rhs) { return lhs->dice->max() > rhs->dice->max(); });
  return rolls;
}

std::optional<std::string> joinedRollTexts(const std::vector<std::shared_ptr<quorin::VLDiceRoll>>& rolls) {
  // Returning none here lets a caller tell "no dice" from a text.
  if (rolls.empty()) return std::nullopt;
  std::vector<std::string> texts;
  texts.reserve(rolls.size());
  for (const auto& roll : rolls)
    texts.push_back(roll->readable());
  return quorin::joinedText(texts, " + ");
}

} // namespace velmora
