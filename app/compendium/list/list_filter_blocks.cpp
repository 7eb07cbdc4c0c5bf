#include "app/compendium/list/list_filter_blocks.h"

#include "app/universal/filters/filter_option_lists.h"
#include "framework/data/equipment/dnd_rarity.h"
#include "framework/ui/vl_filter_alert.h"

#include <array>

namespace velmora {

namespace {

using platform::graphics::Color;

constexpr Color kPurple = Color::fromRgb255(175, 104, 192);
constexpr Color kFirstPartyOrange = Color::fromRgb255(241, 90, 37);
// In the order of the origins: canon, Unearthed Arcana, homebrew, first party.
const std::vector<Color> kSourceColors{Color::fromRgb255(195, 62, 55), Color::fromRgb255(51, 119, 204),
                                       Color::fromRgb255(241, 194, 78), kFirstPartyOrange};
const std::vector<std::string> kEquipmentTypes{"Weapon", "Armor", "Item", "Magic Item"};
const std::vector<Color> kEquipmentColors{Color::fromRgb255(213, 82, 55), Color::fromRgb255(53, 115, 195),
                                          Color::fromRgb255(107, 152, 63), Color::fromRgb255(108, 194, 243)};
constexpr const char* kNone = "None";
// In the order of the feature filter's kinds.
const std::vector<std::string> kFeatureTypes{"Leveled",        "No Level",          "Feat",
                                             "Fighting Style", "Metamagic Augment", "Pact Boon"};

FilterBlock sortBlock(bool forward, const std::string& name = "Alphabetical Sort",
                      const std::vector<std::string>& directions = {"A...Z", "Z...A"}) {
  return {.name = name,
          .options = directions,
          .mode = FilterBlock::Mode::sort,
          .states = std::vector<bool>{forward, !forward},
          .color = kPurple};
}

FilterBlock letterBlock(const std::optional<SelectedAlphabet>& alphabet) {
  return {.name = "Name",
          .options = filterAlphabet(),
          .selected = alphabet ? std::optional(alphabet->characters) : std::nullopt,
          .color = kPurple};
}

FilterBlock sourceBlock(const std::optional<SelectedSources>& sources) {
  std::vector<std::string> options;
  for (const quorin::DnDSourceType source : filterSourceTypes())
    options.push_back(source.proper());
  return {.name = "Source",
          .options = options,
          .selected = sources ? std::optional(sources->labels) : std::nullopt,
          .colors = kSourceColors};
}

// The answer of a block: its states, or none when the sheet did not report it.
const std::vector<bool>* blockStates(const std::vector<std::vector<bool>>& states, std::size_t block) {
  return block < states.size() ? &states[block] : nullptr;
}

} // namespace

FilterBlock pickerBlock(const std::string& name, const std::vector<std::string>& chosen) {
  if (chosen.empty()) return {.name = name, .options = {kNone}, .mode = FilterBlock::Mode::picker};
  return {.name = name,
          .options = chosen,
          .mode = FilterBlock::Mode::picker,
          .selected = chosen,
          .colors = std::vector<Color>(chosen.size(), kFirstPartyOrange)};
}

std::vector<FilterBlock> compendiumFilterBlocks(const VLFilterCompendium& filter) {
  const std::optional<SelectedAlphabet> alphabet = filter.selectedAlphabet();
  std::vector<std::string> kinds;
  for (const UVLType kind : filterCompendiumTypes())
    kinds.push_back(compendiumKindLabel(kind));
  const std::optional<SelectedKinds> chosenKinds = filter.selectedKinds();
  std::vector<std::string> books;
  for (const quorin::DnDBooks book : filter.books())
    books.push_back(book.proper());
  std::vector<std::string> tags;
  for (const UVLTag& tag : filter.tags())
    tags.push_back(tag.name());
  return {sortBlock(!alphabet || alphabet->forward),
          letterBlock(alphabet),
          {.name = "Type",
           .options = kinds,
           .selected = chosenKinds ? std::optional(chosenKinds->labels) : std::nullopt,
           .color = kPurple},
          sourceBlock(filter.selectedSources()),
          pickerBlock("Books", books),
          pickerBlock("Tags", tags)};
}

std::vector<FilterBlock> equipmentFilterBlocks(const VLFilterEquipment& filter) {
  const std::optional<SelectedAlphabet> alphabet = filter.selectedAlphabet();
  const std::optional<SelectedEquipmentTypes> types = filter.selectedTypes();
  const std::optional<SelectedRarities> rarities = filter.selectedRarities();
  std::vector<std::string> rarityNames;
  for (const quorin::DnDRarity rarity : quorin::DnDRarity::allCases())
    rarityNames.push_back(rarity.proper());
  return {sortBlock(!alphabet || alphabet->forward),
          letterBlock(alphabet),
          {.name = "Types",
           .options = kEquipmentTypes,
           .selected = types ? std::optional(types->names) : std::nullopt,
           .colors = kEquipmentColors},
          sourceBlock(filter.selectedSources()),
          {.name = "Rarity",
           .options = rarityNames,
           .selected = rarities ? std::optional(rarities->names) : std::nullopt,
           .color = kPurple}};
}

std::vector<FilterBlock> featureFilterBlocks(const VLFilterFeatures& filter) {
  const FeatureFilterDisplayOptions shown = filter.displayOptions();
  return {sortBlock(shown.alphabetForward),
          sortBlock(shown.levelForward, "Level Sort", {"1...20", "20...1"}),
          {.name = "Type", .options = kFeatureTypes, .selected = shown.types, .color = kPurple},
          {.name = "Level", .options = filterLevels(), .selected = shown.levels, .color = kPurple},
          {.name = "Name", .options = filterAlphabet(), .selected = shown.alphabet, .color = kPurple},
          sourceBlock(SelectedSources{.labels = shown.sources, .types = {}})};
}

void addFilterBlocks(quorin::VLFilterAlert& sheet, const std::vector<FilterBlock>& blocks,
                     quorin::VLFilterBlockDelegate* delegate) {
  for (const FilterBlock& block : blocks) {
    const bool sort = block.mode == FilterBlock::Mode::sort;
    const bool choice = block.mode == FilterBlock::Mode::choice;
    const bool picker = block.mode == FilterBlock::Mode::picker;
    sheet.addFilter(block.name, block.options, block.selected, block.color, block.colors, block.states,
                    /*toggleOption=*/choice, /*settingsOption=*/false, /*infoOption=*/false,
                    /*singleSelect=*/sort, /*canToggleSingleOff=*/false, picker ? delegate : nullptr,
                    /*addOption=*/picker, /*isToggleable=*/!picker);
  }
}

std::optional<CompendiumFilterChoices> compendiumFilterChoices(const std::vector<std::vector<bool>>& states) {
  const std::vector<bool>* sort = blockStates(states, 0);
  if (states.size() < 4 || sort == nullptr || sort->empty()) return std::nullopt;
  return CompendiumFilterChoices{
      .kinds = states[2], .sources = states[3], .letters = states[1], .forward = sort->front()};
}

std::optional<EquipmentFilterChoices> equipmentFilterChoices(const std::vector<std::vector<bool>>& states) {
  const std::vector<bool>* sort = blockStates(states, 0);
  if (states.size() < 5 || sort == nullptr || sort->empty()) return std::nullopt;
  return EquipmentFilterChoices{.forward = sort->front(),
                                .letters = states[1],
                                .types = states[2],
                                .sources = states[3],
                                .rarities = states[4]};
}

std::optional<FeatureFilterChoices> featureFilterChoices(const std::vector<std::vector<bool>>& states) {
  if (states.size() < 6 || states[0].empty() || states[1].empty()) return std::nullopt;
  return FeatureFilterChoices{.types = states[2],
                              .sources = states[5],
                              .alphabet = states[4],
                              .alphabetForward = states[0].front(),
                              .levels = states[3],
                              .levelForward = states[1].front()};
}

} // namespace velmora
