/*
 * Turns the weapons, armor and features of an unfinished magic item into three lists of names and
 * back into full objects. On the way out, from() collects the names and restorationText() encodes
 * them; on the way in, parse() decodes the text and the restored methods look the names up among
 * the weapons, armor and features known at that moment. Only names travel, so a piece whose name
 * is not found again is dropped without a message.
 */
#include "app/creators/magic_item/create_magic_item_coder_object.h"

#include "app/content-codec/codec.h"
#include "app/universal/equipment/uvl_armor.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "app/universal/features/uvl_feature_container.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <algorithm>

namespace velmora {

namespace {

std::string magicItemKeptName(std::string_view name) {
  return platform::foundation::trimmingWhitespaceAndNewlines(platform::foundation::lowercased(name));
}

// Weapon and armor names match whatever their case or outer whitespace: a kept " Longsword" finds
// "longsword". Both sides go through magicItemKeptName, so any change to that rule has to reach
// both.
bool isKeptName(const std::vector<std::string>& names, const std::string& name) {
  const std::string wanted = magicItemKeptName(name);
  return std::ranges::any_of(
      names, [&wanted](const std::string& kept) { return magicItemKeptName(kept) == wanted; });
}

std::vector<std::string> magicItemNamesOf(const std::vector<UVLEquipment>& equipment) {
  std::vector<std::string> names;
  for (const UVLEquipment& piece : equipment)
    names.push_back(piece.name());
  return names;
}

} // namespace

CreateMagicItemCoderObject CreateMagicItemCoderObject::from(const std::vector<UVLEquipment>& weapons,
                                                            const std::vector<UVLEquipment>& armor,
                                                            const UVLFeatureContainerList& features) {
  CreateMagicItemCoderObject record;
  record.weapons = magicItemNamesOf(weapons);
  record.armor = magicItemNamesOf(armor);
  for (const auto& feature : features)
    if (feature) record.features.push_back(feature->name());
  return record;
}

std::vector<UVLEquipment> CreateMagicItemCoderObject::restoredWeapons() const {
  std::vector<UVLEquipment> found;
  if (weapons.empty()) return found;
  // Walking the weapons rather than the kept names means a name kept twice gives its weapon once,
  // while two weapons whose names differ only in case are both returned.
  for (const UVLWeapon& weapon : UVLWeapon::allWeapons()) {
    if (!isKeptName(weapons, weapon.name())) continue;
    UVLEquipment piece;
    piece.type = quorin::DnDEquipmentType::weapon;
    piece.weapon = weapon;
    found.push_back(std::move(piece));
  }
  return found;
}

std::vector<UVLEquipment> CreateMagicItemCoderObject::restoredArmor() const {
  std::vector<UVLEquipment> found;
  if (armor.empty()) return found;
  for (const UVLArmor& piece : UVLArmor::allArmor()) {
    if (!isKeptName(armor, piece.name())) continue;
    UVLEquipment equipment;
    equipment.type = quorin::DnDEquipmentType::armor;
    equipment.armor = piece;
    found.push_back(std::move(equipment));
  }
  return found;
}

UVLFeatureContainerList CreateMagicItemCoderObject::restoredFeatures() const {
  UVLFeatureContainerList found;
  if (features.empty()) return found;
  const UVLFeatureContainerList all = UVLFeatureContainer::allFeatures(true);
  for (const std::string& name : features) {
    // Unlike weapons and armor, the search runs once per kept name, so the kept order survives and
    // a name kept twice gives its feature twice.
    const auto match = std::ranges::find_if(
        all, [&name](const auto& feature) { return feature && feature->name() == name; });
    if (match != all.end()) found.push_back(*match);
  }
  return found;
}

std::string CreateMagicItemCoderObject::restorationText() const {
  return record::encodeFile(*this);
}

std::optional<CreateMagicItemCoderObject> CreateMagicItemCoderObject::parse(const std::string& text) {
  auto record = record::decodeFile<CreateMagicItemCoderObject>(text);
  // A failed decode becomes nullopt, which callers can tell apart from a valid record whose three
  // lists are empty.
  if (!record) {
    platform::foundation::log("parseCreateMagicItemCoderObject : " + record.error().message);
    return std::nullopt;
  }
  return std::move(*record);
}

} // namespace velmora
