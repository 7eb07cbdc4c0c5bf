/*
 * Attaches the main manager's stored feature filter, translates its flags to option values and
 * back, and filters and sorts features with them. A load sets `saved` first, then passes
 * `filterOptions()` to `applyFilter`; the readers and `save` work on that same record. The flag
 * tables are addressed by position, so their order has to match the option lists that supply
 * labels and values. `applyFilter` itself touches no stored filter and can be called with any
 * options.
 */
#include "app/services/filters/vl_filter_features.h"

#include "app/services/filters/default_stored_filters.h"
#include "app/services/filters/filter_option_lists.h"
#include "app/services/filters/vl_filter_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/live_entity.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmora {

namespace {

using quorin::DnDFeatureType;
using Types = VLCDFilterFeatureTypes;
using Levels = VLCDFilterFeatureLevels;

// In the order of `filterFeatureTypes`.
constexpr std::array<StoredFlag<Types>, 6> filterFeaturesTypeTable{{
    {&Types::level, &Types::setLevel},
    {&Types::noLevel, &Types::setNoLevel},
    {&Types::feat, &Types::setFeat},
    {&Types::fightingStyle, &Types::setFightingStyle},
    {&Types::metamagicAugment, &Types::setMetamagicAugment},
    {&Types::pactBoon, &Types::setPactBoon},
}};

// Levels 1 … 20.
constexpr std::array<StoredFlag<Levels>, 20> levelTable{{
    {&Levels::one, &Levels::setOne},
    {&Levels::two, &Levels::setTwo},
    {&Levels::three, &Levels::setThree},
    {&Levels::four, &Levels::setFour},
    {&Levels::five, &Levels::setFive},
    {&Levels::six, &Levels::setSix},
    {&Levels::seven, &Levels::setSeven},
    {&Levels::eight, &Levels::setEight},
    {&Levels::nine, &Levels::setNine},
    {&Levels::ten, &Levels::setTen},
    {&Levels::eleven, &Levels::setEleven},
    {&Levels::twelve, &Levels::setTwelve},
    {&Levels::thirteen, &Levels::setThirteen},
    {&Levels::fourteen, &Levels::setFourteen},
    {&Levels::fifteen, &Levels::setFifteen},
    {&Levels::sixteen, &Levels::setSixteen},
    {&Levels::seventeen, &Levels::setSeventeen},
    {&Levels::eighteen, &Levels::setEighteen},
    {&Levels::nineteen, &Levels::setNineteen},
    {&Levels::twenty, &Levels::setTwenty},
}};

// An empty `values` contains nothing and gives false, so the caller has to decide beforehand that
// an empty choice means no restriction.
template <class Value>
bool filterFeaturesContains(const std::vector<Value>& values, const Value& value) {
  return std::ranges::find(values, value) != values.end();
}

// A custom feature may refer to a stored record that is no longer live. Passing the record's
// presence separately from its source lets `filterOrigin` tell a lost record from a live one that
// has no source.
std::optional<quorin::DnDSourceType> originOf(const UVLFeatureContainer& feature) {
  const CustomPFeature* stored = feature.isCustom ? liveEntity(feature.customFeature) : nullptr;
  return filterOrigin(feature.isCustom, stored != nullptr, stored ? stored->source() : nullptr);
}

// Holds the sort keys of one kept feature, so level and name are worked out once per feature
// instead of at each comparison. Level 0 stands for a feature without a level.
struct SortEntry {
  std::int64_t level;
  std::string name;
  std::shared_ptr<UVLFeatureContainer> feature;
};

} // namespace

// If no manager is available, `saved` keeps its earlier value and filtering still runs. On a first
// load that value is null, the options come out empty, and every feature is kept.
void VLFilterFeatures::getMainFilterManager(const UVLObjectList& objects, const Completion& completion) {
  if (VLCDFilterManager* manager = mainFilterManagerForLoad()) {
    VLCDFilterFeatures* stored = liveEntity(manager->features());
    // One absent block is enough to make the record incomplete. A filter that has lost only its
    // levels is deleted as a whole and replaced by a default, so the choices in its other three
    // blocks go with it.
    const bool complete = stored != nullptr && stored->sources() && stored->alphabetical() &&
                          stored->levels() && stored->type();
    if (stored != nullptr && complete) {
      platform::foundation::log("found complete features");
    } else if (stored != nullptr) {
      platform::foundation::log("found missing features, recreating");
      platform::foundation::checkSucceeded(
          CoreDataStack::persistentContainer().viewContext().deleteObject(stored),
          "an incomplete feature filter");
      CoreDataStack::saveContext();
    } else {
      platform::foundation::log("creating new features");
    }
    // This has to happen before `filterOptions()` is called below, since the options are read
    // through `saved`.
    saved = complete ? stored : createStoredFilter(*manager);
  }
  applyFilter(filterOptions(), objects, completion);
}

// Filtering is finished before this returns; only the delivery waits for the queue. The queued
// function captures its own copy of the list, because the reference it receives is not guaranteed
// to outlive the inner call.
void VLFilterFeatures::getMainFilterManager(const Completion& completion) {
  getMainFilterManager(allObjects(), [completion](const UVLObjectList& filtered) {
    platform::services::MainQueue::main().async([completion, filtered] { completion(filtered); });
  });
}

void VLFilterFeatures::save(const FeatureFilterChoices& choices) {
  if (saved == nullptr) {
    platform::foundation::log("no compendium filter set");
    return;
  }
  // A list that is too short skips its block entirely rather than writing part of it. With 35
  // letters, neither the letter flags nor the letter sort direction change, while the other blocks
  // are still written.
  const bool writeSources = choices.sources.size() >= 4;
  const bool writeAlphabet = choices.alphabet.size() >= 36;
  // Checked before the first flag is written, so a refused save leaves nothing half-written.
  if (writeSources && saved->sources() == nullptr) {
    platform::foundation::log("no feature source filter exists");
    return;
  }
  if (writeAlphabet && saved->alphabetical() == nullptr) {
    platform::foundation::log("no feature alpha filter exists");
    return;
  }
  // Unlike origins and letters, a missing kind or level record does not refuse the save; its block
  // is passed over without a log line.
  if (choices.types.size() >= 6 && saved->type() != nullptr)
    writeFlags<Types>(*saved->type(), filterFeaturesTypeTable, choices.types);
  if (choices.levels.size() >= 20 && saved->levels() != nullptr) {
    writeFlags<Levels>(*saved->levels(), levelTable, choices.levels);
    // The direction lives in the level record, so a level list shorter than 20 leaves the stored
    // direction alone as well.
    platform::foundation::checkSucceeded(saved->levels()->setForward(choices.levelForward), "a sort");
  }
  if (writeSources) writeFlags(*saved->sources(), sourceFlags(), choices.sources);
  if (writeAlphabet) {
    writeFlags(*saved->alphabetical(), alphabetFlags(), choices.alphabet);
    platform::foundation::checkSucceeded(saved->alphabetical()->setForward(choices.alphabetForward),
                                         "a sort");
  }
  CoreDataStack::saveContext();
}

// No value means there is no record to read, while empty lists mean that the record exists with no
// kind chosen. `displayOptions` and `filterOptions` turn both into an empty list.
std::optional<SelectedFeatureTypes> VLFilterFeatures::selectedTypes() const {
  const Types* types = saved ? saved->type() : nullptr;
  if (types == nullptr) return std::nullopt;
  SelectedFeatureTypes selected;
  for (const std::size_t position : chosenPositions<Types>(types, filterFeaturesTypeTable)) {
    // The position found in the flag table indexes the option list directly: position 2 is the
    // `feat` flag and has to be the feat option too. Reordering one of the two without the other
    // would make stored choices read back as different kinds.
    const DnDFeatureType type = filterFeatureTypes()[position];
    selected.labels.push_back(type.proper());
    selected.types.push_back(type);
  }
  return selected;
}

std::optional<SelectedSources> VLFilterFeatures::selectedSources() const {
  if (saved == nullptr) return std::nullopt;
  return selectedSourcesOf(saved->sources());
}

std::optional<SelectedLevels> VLFilterFeatures::selectedLevels() const {
  const Levels* levels = saved ? saved->levels() : nullptr;
  if (levels == nullptr) return std::nullopt;
  SelectedLevels selected;
  for (const std::size_t position : chosenPositions<Levels>(levels, levelTable)) {
    // Positions count from 0 and levels from 1, so position 4 yields level 5, while the label is
    // still looked up at position 4.
    selected.levels.push_back(static_cast<std::int64_t>(position) + 1);
    selected.labels.push_back(filterLevels()[position]);
  }
  selected.forward = levels->forward();
  return selected;
}

std::optional<SelectedAlphabet> VLFilterFeatures::selectedAlphabet() const {
  if (saved == nullptr) return std::nullopt;
  return selectedAlphabetOf(saved->alphabetical());
}

FeatureFilterDisplayOptions VLFilterFeatures::displayOptions() const {
  FeatureFilterDisplayOptions display;
  if (auto types = selectedTypes()) display.types = types->labels;
  if (auto sources = selectedSources()) display.sources = sources->labels;
  if (auto alphabet = selectedAlphabet()) {
    display.alphabet = alphabet->characters;
    display.alphabetForward = alphabet->forward;
  }
  if (auto levels = selectedLevels()) {
    display.levels = levels->labels;
    display.levelForward = levels->forward;
  }
  return display;
}

// A missing block leaves its defaults in place, an empty list and an ascending sort, so it
// restricts nothing in `applyFilter`.
FeatureFilterOptions VLFilterFeatures::filterOptions() const {
  FeatureFilterOptions options;
  if (auto types = selectedTypes()) options.types = types->types;
  if (auto sources = selectedSources()) options.sources = sources->types;
  if (auto alphabet = selectedAlphabet()) {
    options.alphabet = alphabet->characters;
    options.alphabetForward = alphabet->forward;
  }
  if (auto levels = selectedLevels()) {
    options.levels = levels->levels;
    options.levelForward = levels->forward;
  }
  return options;
}

// Only the numbers of chosen options matter. Reversing a sort direction alone does not make the
// filter active.
bool VLFilterFeatures::isActive() const {
  const FeatureFilterDisplayOptions display = displayOptions();
  return isPartlyChosen(display.types.size(), 6) || isPartlyChosen(display.sources.size(), 4) ||
         isPartlyChosen(display.alphabet.size(), 36) || isPartlyChosen(display.levels.size(), 20);
}

VLCDFilterFeatures* VLFilterFeatures::createStoredFilter(VLCDFilterManager& manager) {
  VLCDFilterFeatures* filter = insertDefaultFeatureFilter(manager);
  CoreDataStack::saveContext();
  return filter;
}

// Drops every object that fails a block, sorts the rest and calls `completion` once before
// returning, with an empty list if nothing was kept. A feature has to pass all running blocks,
// while within one block a single matching option is enough.
void VLFilterFeatures::applyFilter(const FeatureFilterOptions& options, const UVLObjectList& objects,
                                   const Completion& completion) {
  // With all four origins chosen the block still runs, and every feature passes it.
  const bool byOrigin = !options.sources.empty();
  const bool byType = isPartlyChosen(options.types.size(), 6);
  const bool byLetter = isPartlyChosen(options.alphabet.size(), 36);
  const bool byLevel = isPartlyChosen(options.levels.size(), 20);
  std::vector<SortEntry> kept;
  for (const UVLObjectPtr& object : objects) {
    // Null entries and objects of other kinds are dropped here, before any block is looked at.
    if (!object || !object->feature) continue;
    const UVLFeatureContainer& feature = *object->feature;
    if (byOrigin && !passesOrigin(originOf(feature), options.sources)) continue;
    if (byType && !filterFeaturesContains(options.types, feature.type)) continue;
    std::string name = feature.name();
    if (byLetter && !passesLetter(name, options.alphabet)) continue;
    const std::optional<std::int64_t> level = feature.level();
    // A feature without a level can match no chosen level, so a running level block drops it and
    // logs one line for each such feature. Without that block it stays and is sorted as level 0.
    if (byLevel && !level) {
      platform::foundation::log("no level");
      continue;
    }
    if (byLevel && !filterFeaturesContains(options.levels, *level)) continue;
    // Ascending, the 0 places features without a level ahead of level 1; descending, it places
    // them last. The name is normalised for sorting only, so that equal text in composed and
    // decomposed form compares equal; the letter test above used the name as it came.
    kept.push_back({level.value_or(0), platform::foundation::nfc(name), object->feature});
  }
  // Comparing the direction with `<` reverses the order when the direction is false: for levels 11
  // and 3 with `levelForward` false, 11 < 3 is false, the two sides agree, and 11 goes first.
  // Equal keys must be ruled out beforehand, because otherwise a descending sort would claim that
  // each of two equal entries precedes the other, which `stable_sort` does not allow. Entries
  // equal in both keys keep their input order.
  std::ranges::stable_sort(kept, [&options](const SortEntry& lhs, const SortEntry& rhs) {
    if (lhs.level != rhs.level) return options.levelForward == (lhs.level < rhs.level);
    if (lhs.name == rhs.name) return false;
    return options.alphabetForward == (lhs.name < rhs.name);
  });
  UVLObjectList filtered;
  filtered.reserve(kept.size());
  // Each result is a new object around the same shared feature container, so the feature itself is
  // not copied. The entries are moved from, and `kept` must not be read after this loop.
  for (SortEntry& entry : kept)
    filtered.push_back(UVLObject::make(std::move(entry.feature)));
  completion(filtered);
}

void VLFilterFeatures::applyFilterAsync(const FeatureFilterOptions& options, const UVLObjectList& objects,
                                        Completion completion) {
  // `options` and `objects` are needed only until this call returns, since filtering runs at once.
  // The queued function owns copies of the completion and the result.
  applyFilter(options, objects, [completion = std::move(completion)](const UVLObjectList& filtered) {
    platform::services::MainQueue::main().async([completion, filtered] { completion(filtered); });
  });
}

} // namespace velmora
