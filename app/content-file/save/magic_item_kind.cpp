#include "app/content-file/save/home_made_kinds.h"

#include "app/content-file/records/magic_item_record.h"
#include "app/content-file/save/record_children.h"
#include "app/universal/equipment/uvl_armor.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/equipment/uvl_magic_item.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "framework/data/equipment/dnd_magic_item_type.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/text.h"

#include <any>
#include <string>
#include <utility>

namespace velmora {

namespace {

using quorin::DnDMagicItemType;

std::vector<std::string> builtInMagicItemNames() {
  std::vector<std::string> names;
  for (const UVLMagicItem& item : UVLMagicItem::allMagicItems())
    if (!item.isCustom) names.push_back(item.name());
  return names;
}

/// The name as a stored item with the bonus shows it: "Cursed Blade -1", "Flame Tongue +1".
std::string magicItemShownName(const std::string& name, std::int64_t bonus) {
  if (bonus == 0) return name;
  return name + " " + (bonus > 0 ? "+" : "") + std::to_string(bonus);
}

/// The stored item shown by the record's name with its bonus, a negative bonus too; else the
/// first shown by its name alone.
CustomPMagicItem* magicItemTwin(const std::vector<CustomPMagicItem*>& stored,
                                const DnDImportCustomMagicItem& record) {
  const std::string withBonus =
      magicItemShownName(platform::foundation::trimmingWhitespaceAndNewlines(record.name), record.magicBonus);
  CustomPMagicItem* namesake = nullptr;
  for (CustomPMagicItem* item : stored) {
    const std::string shown = UVLMagicItem{true, std::nullopt, item}.name();
    if (quorin::matchesKey(shown, withBonus, quorin::MatchRule::trimmed)) return item;
    if (!namesake && quorin::matchesKey(shown, record.name, quorin::MatchRule::trimmed)) namesake = item;
  }
  return namesake;
}

template <class Entity>
std::vector<Entity*> storedInList(const ImportResult& result) {
  std::vector<Entity*> entities;
  if (const auto* objects = std::any_cast<std::vector<std::any>>(&result.object))
    for (const std::any& object : *objects)
      if (const auto* entity = std::any_cast<Entity*>(&object)) entities.push_back(*entity);
  return entities;
}

using BaseItemsCompletion = std::function<void(std::vector<UVLEquipment>)>;

/// The home-made base weapons or armor of a weapon or armor item, saved by their own rules.
void saveVariants(const DnDImportCustomMagicItem& record, BaseItemsCompletion completion) {
  const auto kind = DnDMagicItemType::actions().getMagicItemTypeFrom(record.type);
  if (kind == DnDMagicItemType::weapon)
    return saveWeapons(record.customWeapons.value_or(std::vector<DnDImportWeapon>{}), nullptr,
                       [completion](const ImportResult& result) {
                         std::vector<UVLEquipment> items;
                         for (CustomPWeapon* weapon : storedInList<CustomPWeapon>(result))
                           items.push_back({quorin::DnDEquipmentType::weapon,
                                            UVLWeapon{true, std::nullopt, weapon}, std::nullopt, std::nullopt,
                                            std::nullopt});
                         completion(std::move(items));
                       });
  if (kind == DnDMagicItemType::armor)
    return saveArmor(record.customArmors.value_or(std::vector<DnDImportArmor>{}), nullptr,
                     [completion](const ImportResult& result) {
                       std::vector<UVLEquipment> items;
                       for (CustomPArmor* armor : storedInList<CustomPArmor>(result))
                         items.push_back({quorin::DnDEquipmentType::armor, std::nullopt,
                                          UVLArmor{true, std::nullopt, armor}, std::nullopt, std::nullopt});
                       completion(std::move(items));
                     });
  completion({});
}

/// The item's own kind and numbers are checked before its base items are saved; its properties
/// are saved with it in one save.
void writeMagicItemRecord(const DnDImportCustomMagicItem& record, CustomPMagicItem* previous,
                          WriteCompletion<CustomPMagicItem> completion) {
  if (auto refused = checkMagicItemRecord(record); !refused) return completion(std::move(refused).error());
  saveVariants(record, [record, previous, completion](std::vector<UVLEquipment> variants) {
    completion(inOneSave<CustomPMagicItem>(
        [&] { return writeMagicItem(record, importedFeatures(record.properties), variants, previous); }));
  });
}

const HomeMadeKind<DnDImportCustomMagicItem, CustomPMagicItem> magicItemImportKind{
    "Magic Item",
    "Magic Items",
    [](const DnDImportCustomMagicItem& record) { return record.name; },
    builtInMagicItemNames,
    writeMagicItemRecord,
    magicItemTwin,
    "a magic item"};

} // namespace

void saveMagicItems(std::vector<DnDImportCustomMagicItem> records, ImportProgress progress,
                    ImportCompletion completion) {
  saveHomeMade(magicItemImportKind, std::move(records), std::move(progress), std::move(completion));
}

} // namespace velmora
