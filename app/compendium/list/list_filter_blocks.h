#pragma once

// The blocks of the compendium list's filter sheet for the general compendium and for equipment,
// filled from the kind's stored filter, and the sheet's answer read back as that filter's choices.

#include "app/services/filters/vl_filter_compendium.h"
#include "app/services/filters/vl_filter_equipment.h"
#include "app/services/filters/vl_filter_features.h"
#include "app/services/filters/vl_filter_monsters.h"
#include "app/services/filters/vl_filter_spells.h"
#include "platform/graphics/color.h"

#include <optional>
#include <string>
#include <vector>

namespace quorin {
class VLFilterAlert;
class VLFilterBlockDelegate;
} // namespace quorin

namespace velmora {

struct FilterBlock {
  /// sort: one of two directions; choice: any of the options; picker: chosen elsewhere, with an
  /// add button.
  enum class Mode : std::uint8_t { sort, choice, picker };

  std::string name;
  std::vector<std::string> options;
  Mode mode = Mode::choice;
  /// The chosen options by text (choice and picker blocks).
  std::optional<std::vector<std::string>> selected = std::nullopt;
  /// The two direction states (sort blocks).
  std::optional<std::vector<bool>> states = std::nullopt;
  std::optional<platform::graphics::Color> color = std::nullopt;
  std::optional<std::vector<platform::graphics::Color>> colors = std::nullopt;
};

/// Sort, Name, Type, Source, Books, Tags.
std::vector<FilterBlock> compendiumFilterBlocks(const VLFilterCompendium& filter);
/// Sort, Name, Types, Source, Rarity.
std::vector<FilterBlock> equipmentFilterBlocks(const VLFilterEquipment& filter);
/// Alphabetical sort, level sort, Type, Level, Name, Source.
std::vector<FilterBlock> featureFilterBlocks(const VLFilterFeatures& filter);
/// Alphabetical sort, level sort, Name, Levels, Schools, Spellcasters, Damage, rituals only, Source.
std::vector<FilterBlock> spellFilterBlocks(const SpellFilterTexts& shown);
/// Alphabetical sort, challenge-rating sort, Name, Challenge Rating, Race, Size, Alignment, Source.
std::vector<FilterBlock> monsterFilterBlocks(const MonsterFilterDisplayOptions& shown);
/// The rituals-only block as a reset leaves it: "No" chosen.
FilterBlock ritualsOnlyBlock(bool ritualsOnly);
/// The Books or Tags block for the chosen names: "None" alone, not chosen, when there are none.
FilterBlock pickerBlock(const std::string& name, const std::vector<std::string>& chosen);

/// Appends the blocks in order; picker blocks report their add button to `delegate`.
void addFilterBlocks(quorin::VLFilterAlert& sheet, const std::vector<FilterBlock>& blocks,
                     quorin::VLFilterBlockDelegate* delegate);

/// None when the sheet answered with fewer blocks, or without a sort direction.
std::optional<CompendiumFilterChoices> compendiumFilterChoices(const std::vector<std::vector<bool>>& states);
std::optional<EquipmentFilterChoices> equipmentFilterChoices(const std::vector<std::vector<bool>>& states);
std::optional<FeatureFilterChoices> featureFilterChoices(const std::vector<std::vector<bool>>& states);
/// The spellcasters come back as the chosen names (`strings`), not as flags.
std::optional<SpellFilterChoices> spellFilterChoices(const std::vector<std::vector<bool>>& states,
                                                     const std::vector<std::vector<std::string>>& strings);
std::optional<MonsterFilterChoices> monsterFilterChoices(const std::vector<std::vector<bool>>& states);

} // namespace velmora
