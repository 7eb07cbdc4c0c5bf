#pragma once

// The equipment list's filter: equipment type, origin, rarity and first letter, sorted by name,
// kept in the main manager's stored equipment filter.

#include "app/services/filters/shared_filter_blocks.h"
#include "app/store/velmora_model.h"
#include "app/universal/forward.h"
#include "framework/data/equipment/dnd_equipment_type.h"
#include "framework/data/equipment/dnd_rarity.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The chosen labels, for the filter modal.
struct EquipmentFilterTexts {
  bool forward = true;
  std::vector<std::string> letters;
  std::vector<std::string> types;
  std::vector<std::string> sources;
  std::vector<std::string> rarities;
};

/// The same choices as values to filter by.
struct EquipmentFilterSelection {
  bool forward = true;
  std::vector<std::string> letters;
  std::vector<quorin::DnDEquipmentType> types;
  std::vector<quorin::DnDSourceType> sources;
  std::vector<quorin::DnDRarity> rarities;
};

/// The modal's states in option order: 36 letters, 4 types, 4 origins, 8 rarities (a ninth state,
/// for the unknown rarity, is not stored).
struct EquipmentFilterChoices {
  bool forward = true;
  std::vector<bool> letters;
  std::vector<bool> types;
  std::vector<bool> sources;
  std::vector<bool> rarities;
};

struct SelectedEquipmentTypes {
  std::vector<std::string> names;
  std::vector<quorin::DnDEquipmentType> types;
};

struct SelectedRarities {
  std::vector<std::string> names;
  std::vector<quorin::DnDRarity> rarities;
};

class VLFilterEquipment {
public:
  using Completion = std::function<void(const UVLObjectList& objects)>;

  /// The main manager's stored equipment filter; none until the first load.
  VLCDFilterEquipment* saved = nullptr;

  std::optional<SelectedSources> selectedSources() const;
  std::optional<SelectedEquipmentTypes> selectedTypes() const;
  /// None without a stored filter or its rarity record; reading never creates the record.
  std::optional<SelectedRarities> selectedRarities() const;
  std::optional<SelectedAlphabet> selectedAlphabet() const;
  std::optional<EquipmentFilterTexts> simplifiedFilters() const;
  std::optional<EquipmentFilterSelection> selection() const;
  /// Writes every block whose list is long enough, then saves. All or nothing: a missing origin or
  /// letter record is logged and nothing is written; a missing rarity record is logged and replaced
  /// by an empty one, and nothing else is written.
  void saveEquipmentFilter(const EquipmentFilterChoices& choices);
  bool isActive() const;

  /// A default filter in `manager`, saved.
  static VLCDFilterEquipment* makeDefaultEquipmentFilter(VLCDFilterManager& manager);
  /// Attaches the stored filter when not yet attached (creating what is missing), then hands every
  /// piece of equipment, filtered and sorted, to `completion` on a later turn of the main queue.
  void loadEquipment(Completion completion);
  /// The entries of `equipment` that pass, sorted by name, as new objects; all of them in their
  /// order without a selection.
  static UVLObjectList filterEquipment(const std::optional<EquipmentFilterSelection>& selection,
                                       const std::vector<UVLEquipment>& equipment);
};

} // namespace velmora
