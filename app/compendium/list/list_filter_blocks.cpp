/*
 * Turns the saved choices of each list's filter into the blocks of a filter sheet, and the sheet's
 * answers back into choices to save. The two directions are tied together only by position: the
 * place of a block in a `…FilterBlocks` list is the index its `…FilterChoices` counterpart reads.
 * Adding, removing or moving a block therefore means changing both functions and the least count
 * of answers checked there. `addFilterBlocks` stands between them and hands the blocks to the
 * sheet in their given order.
 */
#include "app/compendium/list/list_filter_blocks.h"

#include "app/services/filters/filter_option_lists.h"
#include "app/ui/screen_colors.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/spells/spell_lists.h"
#include "framework/data/equipment/dnd_rarity.h"
#include "framework/ui/vl_filter_alert.h"

#include <array>

namespace velmora {

namespace {

using platform::graphics::Color;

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

// One of the two states is set: `forward` false gives {false, true}, which marks "Z...A". Reading
// such a block back takes its first state alone, so the forward direction has to stay the first
// option.
FilterBlock sortBlock(bool forward, const std::string& name = "Alphabetical Sort",
                      const std::vector<std::string>& directions = {"A...Z", "Z...A"}) {
  return {.name = name,
          .options = directions,
          .mode = FilterBlock::Mode::sort,
          .states = std::vector<bool>{forward, !forward},
          .color = screen_colors::kAppPurple};
}

// With no saved alphabet `selected` is left without a value, which is not the same as a list that
// selects nothing.
FilterBlock letterBlock(const std::optional<SelectedAlphabet>& alphabet) {
  return {.name = "Name",
          .options = filterAlphabet(),
          .selected = alphabet ? std::optional(alphabet->characters) : std::nullopt,
          .color = screen_colors::kAppPurple};
}

// Options and colors are matched by place, so `kSourceColors` has to follow the order of
// `filterSourceTypes`. Only the labels of `sources` are read here, which lets callers that hold
// nothing but labels leave the types empty.
FilterBlock sourceBlock(const std::optional<SelectedSources>& sources) {
  std::vector<std::string> options;
  for (const quorin::DnDSourceType source : filterSourceTypes())
    options.push_back(source.proper());
  return {.name = "Source",
          .options = options,
          .selected = sources ? std::optional(sources->labels) : std::nullopt,
          .colors = kSourceColors};
}

// The color list is sized from the options, giving every option its own entry however many there
// are.
FilterBlock purpleChoices(const std::string& name, const std::vector<std::string>& options,
                          const std::vector<std::string>& selected) {
  return {.name = name,
          .options = options,
          .selected = selected,
          .colors = std::vector<Color>(options.size(), screen_colors::kAppPurple)};
}

// Name and color are added in the same pass, so they stay matched by place. The answer to this
// block is read back as strings rather than as states.
FilterBlock spellcasterBlock(const std::vector<std::string>& selected) {
  std::vector<std::string> names;
  std::vector<Color> colors;
  for (const std::shared_ptr<UVLClass>& caster : allSpellcastingClasses()) {
    names.push_back(caster->name());
    colors.push_back(caster->color());
  }
  return {.name = "Spellcasters", .options = names, .selected = selected, .colors = colors};
}

FilterBlock damageBlock(const std::vector<std::string>& selected) {
  std::vector<std::string> names;
  std::vector<Color> colors;
  for (const quorin::DnDDamageTypes kind : spellDamageKinds()) {
    names.push_back(spellDamageOption(kind));
    // A damage kind may have no color of its own; it then takes the purple, since skipping it
    // would shift the colors of all kinds after it.
    colors.push_back(kind.color().value_or(screen_colors::kAppPurple));
  }
  return {.name = "Damage", .options = names, .selected = selected, .colors = colors};
}

FilterBlock schoolBlock(const std::vector<std::string>& selected) {
  std::vector<std::string> names;
  std::vector<Color> colors;
  for (const quorin::DnDSpellSchools school : spellSchoolKinds()) {
    names.push_back(school.proper());
    colors.push_back(school.color());
  }
  return {.name = "Schools", .options = names, .selected = selected, .colors = colors};
}

// The first option of a sort block, none when the sheet gave no states for it.
std::optional<bool> firstOption(const std::vector<std::vector<bool>>& states, std::size_t block) {
  // Covers both a missing block and one without states, so callers may ask for a block before they
  // check how many there are.
  if (block >= states.size() || states[block].empty()) return std::nullopt;
  return states[block].front();
}

// The answer of a block: its states, or none when the sheet did not report it.
const std::vector<bool>* blockStates(const std::vector<std::vector<bool>>& states, std::size_t block) {
  // The pointer is into `states` and holds only as long as that list does. A block reported with
  // no states gives a pointer to an empty list, not null, so callers test for both.
  return block < states.size() ? &states[block] : nullptr;
}

} // namespace

// A picker lists just what was chosen, every entry selected. With nothing chosen it shows the
// single option "None", unselected and without colors, so the block is never without an option.
FilterBlock pickerBlock(const std::string& name, const std::vector<std::string>& chosen) {
  if (chosen.empty()) return {.name = name, .options = {kNone}, .mode = FilterBlock::Mode::picker};
  return {.name = name,
          .options = chosen,
          .mode = FilterBlock::Mode::picker,
          .selected = chosen,
          .colors = std::vector<Color>(chosen.size(), kFirstPartyOrange)};
}

// The answers of the first four blocks are read back by `compendiumFilterChoices`. The two pickers
// come last so that their answers do not shift those indexes.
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
  // Without a saved alphabet the sort starts forward, that is at "A...Z".
  return {sortBlock(!alphabet || alphabet->forward),
          letterBlock(alphabet),
          {.name = "Type",
           .options = kinds,
           .selected = chosenKinds ? std::optional(chosenKinds->labels) : std::nullopt,
           .color = screen_colors::kAppPurple},
          sourceBlock(filter.selectedSources()),
          pickerBlock("Books", books),
          pickerBlock("Tags", tags)};
}

// Sort, letters, types, sources and rarities take places 0 to 4, as `equipmentFilterChoices` reads
// them.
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
           .color = screen_colors::kAppPurple}};
}

// Two sorts come first, then type at 2, level at 3, name at 4 and source at 5. Unlike the
// compendium's and equipment's blocks, every choice here has a `selected` value, even when its
// list is empty.
std::vector<FilterBlock> featureFilterBlocks(const VLFilterFeatures& filter) {
  const FeatureFilterDisplayOptions shown = filter.displayOptions();
  return {
      sortBlock(shown.alphabetForward),
      sortBlock(shown.levelForward, "Level Sort", {"1...20", "20...1"}),
      {.name = "Type", .options = kFeatureTypes, .selected = shown.types, .color = screen_colors::kAppPurple},
      {.name = "Level",
       .options = filterLevels(),
       .selected = shown.levels,
       .color = screen_colors::kAppPurple},
      {.name = "Name",
       .options = filterAlphabet(),
       .selected = shown.alphabet,
       .color = screen_colors::kAppPurple},
      sourceBlock(SelectedSources{.labels = shown.sources, .types = {}})};
}

// Nine blocks, read back by place in `spellFilterChoices`: the spellcasters are at 5, the rituals
// at 7 and the sources at 8.
std::vector<FilterBlock> spellFilterBlocks(const SpellFilterTexts& shown) {
  return {sortBlock(shown.alphabeticalForward),
          sortBlock(shown.levelForward, "Level Sort", {"Cantrip...9", "9...Cantrip"}),
          {.name = "Name",
           .options = filterAlphabet(),
           .selected = shown.letters,
           .color = screen_colors::kAppPurple},
          {.name = "Levels",
           .options = spellLevelOptions(),
           .selected = shown.levels,
           .color = screen_colors::kAppPurple},
          schoolBlock(shown.schools),
          spellcasterBlock(shown.spellcasters),
          damageBlock(shown.damage),
          ritualsOnlyBlock(shown.ritual),
          sourceBlock(SelectedSources{.labels = shown.sources, .types = {}})};
}

// A yes or no question built as a sort block, which makes the sheet treat it as a single
// selection. "Yes" is the first option, so the first state read back is `ritualsOnly` itself: true
// gives {true, false}.
FilterBlock ritualsOnlyBlock(bool ritualsOnly) {
  return {.name = "Show Rituals Only",
          .options = {"Yes", "No"},
          .mode = FilterBlock::Mode::sort,
          .states = std::vector<bool>{ritualsOnly, !ritualsOnly},
          .colors = std::vector<Color>(2, screen_colors::kAppPurple)};
}

// The sorts are at 0 and 1, the names at 2, the ratings at 3, then race, size, alignment and
// source up to 7, matching `monsterFilterChoices`.
std::vector<FilterBlock> monsterFilterBlocks(const MonsterFilterDisplayOptions& shown) {
  return {sortBlock(shown.alphabeticalForward),
          sortBlock(shown.challengeRatingForward, "Challenge Rating Sort", {"Low...High", "High...Low"}),
          {.name = "Name",
           .options = filterAlphabet(),
           .selected = shown.alphabet,
           .color = screen_colors::kAppPurple},
          {.name = "Challenge Rating",
           .options = filterChallengeRatings(),
           .selected = shown.challengeRatings,
           .color = screen_colors::kAppPurple},
          purpleChoices("Race", monsterRaceOptions(), shown.races),
          purpleChoices("Size", monsterSizeOptions(), shown.sizes),
          purpleChoices("Alignment", monsterAlignmentOptions(), shown.alignments),
          sourceBlock(SelectedSources{.labels = shown.sources, .types = {}})};
}

// The order of the calls is what gives each block its index in the answers, so blocks must not be
// skipped or reordered here.
void addFilterBlocks(quorin::VLFilterAlert& sheet, const std::vector<FilterBlock>& blocks,
                     quorin::VLFilterBlockDelegate* delegate) {
  for (const FilterBlock& block : blocks) {
    const bool sort = block.mode == FilterBlock::Mode::sort;
    const bool choice = block.mode == FilterBlock::Mode::choice;
    const bool picker = block.mode == FilterBlock::Mode::picker;
    // The block's mode decides the flags. A sort block is single select and toggleable and gets no
    // delegate; a picker gets the delegate and the add option and is not toggleable. Only pickers
    // pass `delegate` on, so it has no effect on a sheet without them.
    sheet.addFilter(block.name, block.options, block.selected, block.color, block.colors, block.states,
                    /*toggleOption=*/choice, /*settingsOption=*/false, /*infoOption=*/false,
                    /*singleSelect=*/sort, /*canToggleSingleOff=*/false, picker ? delegate : nullptr,
                    /*addOption=*/picker, /*isToggleable=*/!picker);
  }
}

std::optional<CompendiumFilterChoices> compendiumFilterChoices(const std::vector<std::vector<bool>>& states) {
  const std::vector<bool>* sort = blockStates(states, 0);
  // Four answers are enough, since the pickers' answers at 4 and 5 are not used. The count is
  // tested before any index is read, and an empty sort answer is refused because `front` needs an
  // element.
  if (states.size() < 4 || sort == nullptr || sort->empty()) return std::nullopt;
  return CompendiumFilterChoices{
      .kinds = states[2], .sources = states[3], .letters = states[1], .forward = sort->front()};
}

std::optional<EquipmentFilterChoices> equipmentFilterChoices(const std::vector<std::vector<bool>>& states) {
  const std::vector<bool>* sort = blockStates(states, 0);
  // All five blocks must have answered. Only the sort has to be non-empty; the other answers are
  // passed on as they are, even without states.
  if (states.size() < 5 || sort == nullptr || sort->empty()) return std::nullopt;
  return EquipmentFilterChoices{.forward = sort->front(),
                                .letters = states[1],
                                .types = states[2],
                                .sources = states[3],
                                .rarities = states[4]};
}

std::optional<FeatureFilterChoices> featureFilterChoices(const std::vector<std::vector<bool>>& states) {
  // The count comes first in the condition, since `states[0]` and `states[1]` may only be read
  // once it holds.
  if (states.size() < 6 || states[0].empty() || states[1].empty()) return std::nullopt;
  // The fields follow the order the struct declares, as designated initializers must, not the
  // order of the blocks. That is why the indexes run 2, 5, 4, 0, 3, 1.
  return FeatureFilterChoices{.types = states[2],
                              .sources = states[5],
                              .alphabet = states[4],
                              .alphabetForward = states[0].front(),
                              .levels = states[3],
                              .levelForward = states[1].front()};
}

std::optional<SpellFilterChoices> spellFilterChoices(const std::vector<std::vector<bool>>& states,
                                                     const std::vector<std::vector<std::string>>& strings) {
  const std::optional<bool> alphabetical = firstOption(states, 0);
  const std::optional<bool> levels = firstOption(states, 1);
  const std::optional<bool> ritual = firstOption(states, 7);
  // With fewer than nine answers the sources at 8 would be out of range, and with fewer than six
  // string lists so would the spellcasters at 5. A sort or ritual block without states also gives
  // no choices at all, rather than choices with a direction made up.
  if (states.size() < 9 || strings.size() < 6 || !alphabetical || !levels || !ritual) return std::nullopt;
  return SpellFilterChoices{.alphabeticalForward = *alphabetical,
                            .levelForward = *levels,
                            .alphabetical = states[2],
                            .levels = states[3],
                            .schools = states[4],
                            .spellcasters = strings[5],
                            .damage = states[6],
                            .ritual = *ritual,
                            .sources = states[8]};
}

std::optional<MonsterFilterChoices> monsterFilterChoices(const std::vector<std::vector<bool>>& states) {
  const std::optional<bool> alphabetical = firstOption(states, 0);
  const std::optional<bool> ratings = firstOption(states, 1);
  // Eight answers are needed for the sources at 7. The two `firstOption` calls above can run
  // before this check because they test the range themselves.
  if (states.size() < 8 || !alphabetical || !ratings) return std::nullopt;
  return MonsterFilterChoices{.alphabeticalForward = *alphabetical,
                              .challengeRatingForward = *ratings,
                              .alphabet = states[2],
                              .challengeRatings = states[3],
                              .races = states[4],
                              .sizes = states[5],
                              .alignments = states[6],
                              .sources = states[7]};
}

} // namespace velmora
