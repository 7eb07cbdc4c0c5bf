// Lists of races, the look-ups by name and a race's detail text.

#include "app/universal/races/uvl_race.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/name_order.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/races/building_block_features.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <utility>

namespace velmora {

using RaceList = std::vector<std::shared_ptr<UVLRace>>;

namespace {

// Both sides of a comparison pass through here. Normalising to NFC makes an accented letter match
// whether it is stored as one code point or as a letter with a combining mark.
std::string raceListsMatchingName(std::string_view name) {
  using namespace platform::foundation;
  return nfc(trimmingWhitespaceAndNewlines(lowercased(name)));
}

// Both list builders end here, so the immediate and the later list have the same content and order
// for the same rows.
RaceList racesWith(bool includeBuiltIn, const std::vector<CustomPRace*>& stored, bool withFeatures) {
  RaceList races;
  if (includeBuiltIn)
    for (quorin::DnDRaces race : quorin::DnDRaces::allCases())
      races.push_back(std::make_shared<UVLRace>(UVLRace{false, race, nullptr, {}}));
  for (CustomPRace* entity : stored)
    races.push_back(std::make_shared<UVLRace>(UVLRace{true, std::nullopt, entity, {}}));
  if (withFeatures)
    for (const auto& race : races) {
      // `features` returns a filled cache as it stands, so the cache has to be empty for the next
      // line to build from the source.
      race->cacheFeatures.clear();
      race->cacheFeatures = preparedForCache(race->features(), race->name(), UVLType::race);
    }
  // Built-in races were added first, and a stable sort keeps them ahead of stored ones with the
  // same name.
  stableSortByName(races, [](const std::shared_ptr<UVLRace>& race) { return race->name(); });
  return races;
}

// With several matches the order of `races` decides; without one the result is null.
std::shared_ptr<UVLRace> raceListsFirstNamed(const std::string& name, const RaceList& races) {
  const std::string wanted = raceListsMatchingName(name);
  for (const auto& race : races)
    if (raceListsMatchingName(race->name()) == wanted) return race;
  return nullptr;
}

} // namespace

RaceList UVLRace::allRaces(bool includeBuiltIn, bool includeCustom, bool withFeatures) {
  return racesWith(includeBuiltIn, includeCustom ? getCustomRaces() : std::vector<CustomPRace*>{},
                   withFeatures);
}

void UVLRace::getAllRaces(bool includeBuiltIn, bool includeCustom, bool withFeatures,
                          std::function<void(RaceList)> completion) {
  // Fetched before queueing, so a race inserted after this call but before the block runs is not
  // in the list.
  std::vector<CustomPRace*> stored = getCustomRaces();
  if (!includeCustom) stored.clear();
  platform::services::MainQueue::main().async(
      [includeBuiltIn, withFeatures, stored = std::move(stored), completion = std::move(completion)] {
        completion(racesWith(includeBuiltIn, stored, withFeatures));
      });
}

void UVLRace::getRace(const std::string& name, RaceList races,
                      std::function<void(std::shared_ptr<UVLRace>)> completion) {
  // The name is captured by copy, because the caller's string may be gone when the block runs. A
  // miss still calls `completion`, with null.
  platform::services::MainQueue::main().async(
      [name, races = std::move(races), completion = std::move(completion)] {
        completion(raceListsFirstNamed(name, races));
      });
}

void UVLRace::getRaces(const std::vector<std::string>& names, RaceList races,
                       std::function<void(RaceList)> completion) {
  platform::services::MainQueue::main().async(
      [names, races = std::move(races), completion = std::move(completion)] {
        RaceList found;
        // A repeated name is looked up again and yields the same shared race: "Human", "Orc",
        // "Dwarf", "human" gives Human, Dwarf, Human when there is no Orc.
        for (const std::string& name : names)
          if (auto race = raceListsFirstNamed(name, races)) found.push_back(std::move(race));
        completion(std::move(found));
      });
}

std::string UVLRace::descriptionSections(bool plain) const {
  std::vector<std::string> sections = featureSections(features(), plain);
  std::string description;
  if (const CustomPRace* stored = storedRace())
    description = stored->customDescription().value_or("");
  else if (!isCustom && race)
    description = race->raceDescription();
  // This section is added even when there is no description; a blank one reads "None", so the text
  // is not empty for a race without features.
  sections.push_back(detailSection("Additional Information", quorin::nonBlank(description, "None"), plain));
  return quorin::joinedText(sections, "\r\n\r\n");
}

} // namespace velmora
