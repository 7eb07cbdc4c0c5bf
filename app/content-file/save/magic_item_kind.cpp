#include "app/content-file/save/home_made_kinds.h"

#include "app/content-file/records/magic_item_record.h"
#include "app/content-file/save/record_children.h"
#include "app/universal/equipment/uvl_armor.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/equipment/uvl_magic_item.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "app/writers/equipment_writers.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/equipment/dnd_magic_item_type.h"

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

/// The stored item the record updates, by the rule the import preview shows.
CustomPMagicItem* magicItemTwin(const std::vector<CustomPMagicItem*>& stored,
                                const DnDImportCustomMagicItem& record) {
  std::vector<std::string> shown;
  shown.reserve(stored.size());
  for (CustomPMagicItem* item : stored)
    shown.push_back(UVLMagicItem{true, std::nullopt, item}.name());
  const auto twin = magicItemTwinAmong(shown, record);
  return twin ? stored[*twin] : nullptr;
}

/// The home-made base items of the list, written by their own kind's rules, each wrapped by `wrap`:
/// one named like a built-in item stands for that item, as its refusal says; one refused for another
/// reason is left out.
template <class Record, class Entity, class Wrap>
std::vector<UVLEquipment> writtenBaseItems(const HomeMadeKind<Record, Entity>& kind,
                                           const std::optional<std::vector<Record>>& records, Wrap wrap) {
  std::vector<UVLEquipment> written;
  if (!records || records->empty()) return written;
  const auto forList = kindForOneList(kind);
  for (const Record& record : *records) {
    std::optional<std::string> builtIn;
    if (Entity* entity = writeCarried(*forList, record, &builtIn)) {
      written.push_back(wrap(entity));
    } else if (builtIn) {
      if (auto item = getEquipmentFrom(quorin::DnDEquipment::actions().getEquipmentFrom(*builtIn)))
        written.push_back(std::move(*item));
    }
  }
  return written;
}

/// The home-made base weapons or armor of a weapon or armor item.
std::vector<UVLEquipment> baseItems(const DnDImportCustomMagicItem& record) {
  const auto kind = DnDMagicItemType::actions().getMagicItemTypeFrom(record.type);
  if (kind == DnDMagicItemType::weapon)
    return writtenBaseItems(weaponKind(), record.customWeapons, [](CustomPWeapon* weapon) {
      return UVLEquipment{quorin::DnDEquipmentType::weapon, UVLWeapon{true, std::nullopt, weapon},
                          std::nullopt, std::nullopt, std::nullopt};
    });
  if (kind == DnDMagicItemType::armor)
    return writtenBaseItems(armorKind(), record.customArmors, [](CustomPArmor* armor) {
      return UVLEquipment{quorin::DnDEquipmentType::armor, std::nullopt, UVLArmor{true, std::nullopt, armor},
                          std::nullopt, std::nullopt};
    });
  return {};
}

/// A magic item with its base items and properties, in one save, in parts: its own kind and
/// numbers checked, then its base items written; each of its properties; then the item.
class MagicItemWrite final : public ChildListsWrite<CustomPMagicItem> {
public:
  MagicItemWrite(DnDImportCustomMagicItem record, CustomPMagicItem* previous)
      : record_(std::move(record)), previous_(previous) {}

private:
  const std::vector<DnDImportFeat>& featureList() const override { return record_.properties; }
  std::optional<FeatureLinks<CustomPMagicItem>> featureLinks() const override {
    return magicItemPropertyLinks();
  }
  platform::foundation::Status begin() override {
    if (auto refused = checkMagicItemRecord(record_); !refused) return refused;
    variants_ = baseItems(record_);
    return {};
  }
  platform::foundation::Expected<CustomPMagicItem*> end(std::vector<UVLSpell>) override {
    return writeMagicItem(record_, {}, variants_, previous_, true);
  }

  DnDImportCustomMagicItem record_;
  CustomPMagicItem* previous_;
  std::vector<UVLEquipment> variants_;
};

platform::foundation::Expected<CustomPMagicItem*> writeMagicItemRecord(const DnDImportCustomMagicItem& record,
                                                                       CustomPMagicItem* previous) {
  MagicItemWrite write(record, previous);
  return writeAllParts(write);
}

const HomeMadeKind<DnDImportCustomMagicItem, CustomPMagicItem> magicItemImportKind{
    .kindWord = "Magic Item",
    .pluralKind = "Magic Items",
    .name = [](const DnDImportCustomMagicItem& record) -> const std::string& { return record.name; },
    .builtInNames = builtInMagicItemNames,
    .write = writeMagicItemRecord,
    .storedTwin = magicItemTwin,
    .updatedItem = "a magic item",
    .storedRecord = magicItemRecord,
    .writeInParts = [](DnDImportCustomMagicItem record,
                       CustomPMagicItem* previous) -> std::unique_ptr<WriteInParts<CustomPMagicItem>> {
      return std::make_unique<MagicItemWrite>(std::move(record), previous);
    }};

} // namespace

void saveMagicItems(std::vector<DnDImportCustomMagicItem> records, ImportProgress progress,
                    ImportCompletion completion) {
  saveHomeMade(magicItemImportKind, std::move(records), std::move(progress), std::move(completion));
}

} // namespace velmora
