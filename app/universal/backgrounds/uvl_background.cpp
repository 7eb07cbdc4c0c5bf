/*
 * Presents a built-in background and a stored one through the same getters, told apart by
 * `isCustom`. Most getters try `storedBackground` first and use the built-in value only when the
 * background is not custom, so a custom one whose entity is gone gives a neutral answer. The text,
 * skill and feature getters feed `descriptionSections`. The list functions build the objects, fill
 * the feature caches on request and sort by name; the asynchronous one fetches first and does the
 * rest on the main queue.
 */
#include "app/universal/backgrounds/uvl_background.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/live_entity.h"
#include "app/store/name_order.h"
#include "app/universal/classes/class_feature_list.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/races/building_block_features.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/universal/stored/stored_source.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/data/classes/vl_starting_equipment_option.h"
#include "framework/data/equipment/dnd_currency.h"
#include "framework/models/vl_background.h"
#include "framework/models/vl_source.h"
#include "framework/rules/dnd_tags.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <utility>

namespace velmora {

using quorin::DnDTags;
using BackgroundList = std::vector<std::shared_ptr<UVLBackground>>;

namespace {

// A coin's numeric value serves as its index, so it has to stay below this size.
constexpr std::size_t coinKinds = 5;

/// A stored list: items joined by "##".
std::vector<std::string> storedItems(const std::optional<std::string>& text) {
  // An unset text counts as empty. "Rope##Torch" gives two items, and blank pieces between
  // separators are left out.
  return quorin::nonBlankComponents(text.value_or(""), "##");
}

void cacheFeaturesOf(const BackgroundList& backgrounds) {
  for (const auto& background : backgrounds) {
    // Clearing must come first: `features()` hands back a cache that is not empty, so a second run
    // would otherwise prepare the old list again instead of reading the background anew.
    background->cacheFeatures.clear();
    background->cacheFeatures =
        preparedForCache(background->features(), background->name(), UVLType::background);
  }
}

void sortByName(BackgroundList& backgrounds) {
  stableSortByName(backgrounds,
                   [](const std::shared_ptr<UVLBackground>& background) { return background->name(); });
}

void appendBuiltIn(BackgroundList& backgrounds) {
  for (quorin::DnDBackgrounds background : quorin::DnDBackgrounds::constants::all())
    backgrounds.push_back(std::make_shared<UVLBackground>(UVLBackground{false, background, nullptr, {}}));
}

void appendStored(BackgroundList& backgrounds, const std::vector<CustomPBackground*>& stored) {
  for (CustomPBackground* entity : stored)
    backgrounds.push_back(std::make_shared<UVLBackground>(UVLBackground{true, std::nullopt, entity, {}}));
}

} // namespace

// The gate to stored data. It is null for a built-in background and can be null for a custom one,
// so callers test the result before reading and must not take `isCustom` as proof that an entity
// exists.
const CustomPBackground* UVLBackground::storedBackground() const {
  return isCustom ? liveEntity(customBackground) : nullptr;
}

std::string UVLBackground::name() const {
  if (isCustom) {
    const CustomPBackground* stored = storedBackground();
    // A missing entity and an entity without a name both read "error", as does a built-in
    // background without a value.
    return (stored ? stored->name() : std::nullopt).value_or("error");
  }
  return background ? background->proper() : "error";
}

std::vector<UVLTag> UVLBackground::tags() const {
  if (const CustomPBackground* stored = storedBackground()) {
    std::vector<UVLTag> tags = tagsFrom(stored->tags());
    tags.push_back(UVLTag{false, DnDTags::typeBackground, nullptr});
    return tags;
  }
  // A custom background without an entity ends here too, and gets no tags at all, not even the
  // type tag.
  if (isCustom || !background) return {};
  std::vector<UVLTag> tags = makeTags(background->tags());
  tags.push_back(UVLTag{false, DnDTags::hardcodedContent, nullptr});
  tags.push_back(UVLTag{false, DnDTags::typeBackground, nullptr});
  return tags;
}

std::shared_ptr<quorin::VLSource> UVLBackground::source() const {
  // Depends on `isCustom` alone, so the built-in source is given whether or not `background` holds
  // a value.
  if (!isCustom)
    return std::make_shared<quorin::VLSource>(quorin::DnDBooks::systemReferenceDocument,
                                              quorin::DnDSourceType::canon);
  const CustomPBackground* stored = storedBackground();
  return stored ? getSourceFrom(stored->source()) : nullptr;
}

std::optional<quorin::DnDSourceType> UVLBackground::sourceType() const {
  if (!isCustom) return quorin::DnDSourceType::canon;
  const std::shared_ptr<quorin::VLSource> converted = source();
  // A custom background without a source has no type; it does not fall back to canon.
  return converted ? converted->sourceType : std::nullopt;
}

std::vector<std::string> UVLBackground::personalityTraits() const {
  // This getter and the three after it work alike: split the stored text, else take the built-in
  // list, else return an empty list. The `!isCustom` test keeps a custom background without an
  // entity from showing built-in texts.
  if (const CustomPBackground* stored = storedBackground()) return storedItems(stored->personalityTraits());
  return !isCustom && background ? background->personalityTraits() : std::vector<std::string>{};
}

std::vector<std::string> UVLBackground::ideals() const {
  if (const CustomPBackground* stored = storedBackground()) return storedItems(stored->ideals());
  return !isCustom && background ? background->ideals() : std::vector<std::string>{};
}

std::vector<std::string> UVLBackground::bonds() const {
  if (const CustomPBackground* stored = storedBackground()) return storedItems(stored->bonds());
  return !isCustom && background ? background->bonds() : std::vector<std::string>{};
}

std::vector<std::string> UVLBackground::flaws() const {
  if (const CustomPBackground* stored = storedBackground()) return storedItems(stored->flaws());
  return !isCustom && background ? background->flaws() : std::vector<std::string>{};
}

std::vector<std::string> UVLBackground::startingEquipment() const {
  if (const CustomPBackground* stored = storedBackground()) return storedItems(stored->startingEquipment());
  std::vector<std::string> lines;
  // Each option becomes one readable line, so callers get the same form as from the split stored
  // text.
  if (!isCustom && background)
    for (const auto& option : background->startingEquipment())
      lines.push_back(option->readable());
  return lines;
}

std::string UVLBackground::startingEquipmentText() const {
  const CustomPBackground* stored = storedBackground();
  // For a stored background the field being set decides, not its content: an unset field gives
  // "None", while an empty text goes on to the numbering.
  const bool hasEquipment = stored ? stored->startingEquipment().has_value() : !isCustom && background;
  if (!hasEquipment) return "None";
  return quorin::numberedText(startingEquipment(), "\r\n");
}

std::vector<quorin::DnDSkills> UVLBackground::freeSkills() const {
  if (const CustomPBackground* stored = storedBackground()) return getSkillsFrom(stored->freeSkills());
  return !isCustom && background ? background->object().freeSkills() : std::vector<quorin::DnDSkills>{};
}

std::vector<quorin::DnDSkills> UVLBackground::skillChoices() const {
  // Stored choices are returned as they are; the check on their number below applies to built-in
  // backgrounds.
  if (const CustomPBackground* stored = storedBackground()) return getSkillsFrom(stored->skills());
  if (isCustom || !background) return {};
  const quorin::VLBackground record = background->object();
  // Picking 2 from a list of 1 is impossible, so such a list is dropped, while 2 from 2 passes.
  // The cast keeps the comparison between signed numbers.
  const bool offersEnough = record.numChoices() > 0 &&
                            static_cast<std::int64_t>(record.selectSkills().size()) >= record.numChoices();
  return offersEnough ? record.selectSkills() : std::vector<quorin::DnDSkills>{};
}

std::int64_t UVLBackground::numberOfChoices() const {
  if (const CustomPBackground* stored = storedBackground()) return stored->numChoices();
  return !isCustom && background ? background->object().numChoices() : 0;
}

std::string UVLBackground::skillsText() const {
  const std::vector<quorin::DnDSkills> free = freeSkills();
  const std::vector<quorin::DnDSkills> choices = skillChoices();
  const std::string count = std::to_string(numberOfChoices());
  // With free skills and 0 choices the free list stands alone; with 2 choices " and then pick 2
  // from " and the choices follow. Without free skills the text starts with "Pick 2 from ", or is
  // "None" when there is nothing to choose.
  if (!free.empty()) {
    if (numberOfChoices() == 0) return quorin::stringFromSkillsArray(free);
    return quorin::stringFromSkillsArray(free) + " and then pick " + count + " from " +
           quorin::stringFromSkillsArray(choices);
  }
  if (choices.empty()) return "None";
  return "Pick " + count + " from " + quorin::stringFromSkillsArray(choices);
}

std::optional<std::vector<std::int64_t>> UVLBackground::startingCurrency() const {
  std::vector<std::int64_t> coins(coinKinds, 0);
  // The money of a custom background is read out of its equipment lines and added up per coin, so
  // lines yielding 10 and 5 gold end as 15 in the gold place. Without an entity there are no
  // lines, and the result is five zeros, not none.
  if (isCustom) {
    for (const std::string& line : startingEquipment())
      for (const auto& [count, coin] : quorin::DnDCurrency::actions().getCurrencyFromFluff(line))
        coins[static_cast<std::size_t>(coin.value())] += count;
    return coins;
  }
  // None is returned just for a built-in background without a value.
  if (!background) return std::nullopt;
  coins[quorin::DnDCurrency::gold] = background->startingGold();
  return coins;
}

UVLFeatureContainerList UVLBackground::features() const {
  // An empty cache looks the same as one that was not filled, so a background without features
  // builds its list again on each call. This method does not fill the cache itself;
  // `cacheFeaturesOf` does.
  if (!cacheFeatures.empty()) return cacheFeatures;
  UVLFeatureContainerList containers;
  if (const CustomPBackground* stored = storedBackground()) {
    containers = storedFeatureList(stored->stdFeatures(), stored->custFeatures(),
                                   stored->name().value_or("error"), UVLType::background);
  } else if (!isCustom && background) {
    containers = builtInFeatureList(background->features(), background->proper(), UVLType::background);
  }
  // Backgrounds list their features by name alone.
  stableSortByName(containers, [](const std::shared_ptr<UVLFeatureContainer>& c) { return c->name(); });
  return containers;
}

std::string UVLBackground::descriptionSections(bool plain) const {
  std::vector<std::string> sections;
  // Missing equipment arrives as the text "None" and keeps its section; the section is left out
  // only when the text is empty.
  if (const std::string equipment = startingEquipmentText(); !equipment.empty())
    sections.push_back(detailSection("Starting Equipment", equipment, plain));
  const std::pair<std::string, std::vector<std::string>> lists[] = {
      {"Personality Traits", personalityTraits()},
      {"Bonds", bonds()},
      {"Ideals", ideals()},
      {"Flaws", flaws()}};
  // Unlike the equipment, an empty list here drops its whole section, title included.
  for (const auto& [title, items] : lists)
    if (!items.empty()) sections.push_back(detailSection(title, quorin::numberedText(items, "\r\n"), plain));
  for (std::string& section : featureSections(features(), plain))
    sections.push_back(std::move(section));
  if (isCustom) {
    const CustomPBackground* stored = storedBackground();
    // A custom background gets this section even without a description or an entity, and it then
    // reads "None". Built-in ones do not have it.
    const std::string description = stored ? stored->bgDescription().value_or("") : "";
    sections.push_back(detailSection("Additional Information", quorin::nonBlank(description, "None"), plain));
  }
  return quorin::joinedText(sections, "\r\n\r\n");
}

std::optional<std::vector<CustomPSpell*>> UVLBackground::customSpellsOfFeatures() const {
  // Built-in backgrounds and custom ones without an entity stop here, before any feature list is
  // built.
  if (!storedBackground()) return std::nullopt;
  return noneWhenEmpty(customSpellsOfEffects(features()));
}

std::optional<std::vector<CustomPFeature*>> UVLBackground::customFeaturesForExport() const {
  if (!storedBackground()) return std::nullopt;
  return noneWhenEmpty(customFeaturesLedToBy(features()));
}

BackgroundList UVLBackground::allBackgrounds(bool includeBuiltIn, bool includeCustom, bool withFeatures) {
  BackgroundList backgrounds;
  // Built-in backgrounds go in before stored ones, so a stable sort keeps them first among equal
  // names.
  if (includeBuiltIn) appendBuiltIn(backgrounds);
  if (includeCustom) appendStored(backgrounds, getCustomBackgrounds());
  if (withFeatures) cacheFeaturesOf(backgrounds);
  sortByName(backgrounds);
  return backgrounds;
}

void UVLBackground::getAllBackgrounds(bool includeBuiltIn, bool includeCustom, bool withFeatures,
                                      std::function<void(BackgroundList)> completion) {
  // The fetch runs in the calling code, before anything is queued, and does so even when
  // `includeCustom` is false; the flag is looked at later, inside the block. Flags, entities and
  // callback are captured by value because the block may run after this function has returned.
  std::vector<CustomPBackground*> stored = getCustomBackgrounds();
  platform::services::MainQueue::main().async(
      [=, stored = std::move(stored), completion = std::move(completion)] {
        BackgroundList backgrounds;
        // Stored backgrounds go in first here, the reverse of `allBackgrounds`, which can show in
        // the order of equal names.
        if (includeCustom) appendStored(backgrounds, stored);
        if (includeBuiltIn) appendBuiltIn(backgrounds);
        if (withFeatures) cacheFeaturesOf(backgrounds);
        sortByName(backgrounds);
        // `completion` must hold a callable, since calling an empty std::function throws. It runs
        // on the main queue.
        completion(std::move(backgrounds));
      });
}

bool operator==(const UVLBackground& lhs, const UVLBackground& rhs) {
  using namespace platform::foundation;
  // The name alone decides: a custom "sage" equals the built-in "Sage" whatever their content, and
  // two backgrounds that both read "error" are equal too.
  return nfcEquals(lowercased(lhs.name()), lowercased(rhs.name()));
}

} // namespace velmora
