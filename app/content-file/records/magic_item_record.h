#pragma once

// A stored home-made magic item as its content-file record, and the record handed to the magic-item
// writer.

#include "app/content-file/records/dnd_import_custom_magic_item.h"
#include "app/store/velmora_model.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/forward.h"
#include "platform/foundation/expected.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The full record of a stored magic item: its own name without the bonus, kinds and rarity by
/// display name, the coin with a capital first letter, built-in base items by name and home-made
/// ones whole (lists left out when empty), its tags left out when none are stored.
DnDImportCustomMagicItem magicItemRecord(CustomPMagicItem& magicItem);
/// Whether the record names a kind of magic item and its numbers fit their stored fields: the
/// refusal naming the first that does not.
platform::foundation::Status checkMagicItemRecord(const DnDImportCustomMagicItem& record);
/// Hands the record to the magic-item writer with the property features and home-made base items
/// the importer made of its records: a new item, or `previous` updated. Built-in base items are
/// found by name; names that match none are left out. Refused when "type" names no kind of magic
/// item, or a number does not fit its stored field. `propertiesLinkedApart` leaves the stored
/// property links as they are, for the caller to replace a few at a time.
platform::foundation::Expected<CustomPMagicItem*>
writeMagicItem(const DnDImportCustomMagicItem& record, const UVLFeatureContainerList& importedProperties,
               const std::vector<UVLEquipment>& importedBaseItems, CustomPMagicItem* previous,
               bool propertiesLinkedApart = false);

/// Of the names home-made magic items are shown by ("Flame Tongue +1"), the one a record updates:
/// the first shown by the record's name with its bonus, else the first shown by its name alone;
/// none when neither. The import preview and the save both decide new or update by it.
std::optional<std::size_t> magicItemTwinAmong(const std::vector<std::string>& shownNames,
                                              const DnDImportCustomMagicItem& record);
/// The name a record's item will be shown by once stored.
std::string magicItemShownName(const DnDImportCustomMagicItem& record);

} // namespace velmora
