/*
 * Gives the same answers for a subrace whether it is a stored entity or a built-in case. Most
 * readers ask storedSubrace() first, then the built-in case, then a fallback, so a wrapper whose
 * entity is gone still answers. Descriptions, spells and the summary are composed from those basic
 * readers, with features() as their shared input. The list functions merge both sources into one
 * list sorted by name, and the lookup by names searches that list on the main queue.
 */
#include "app/universal/races/uvl_subrace.h"

#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/live_entity.h"
#include "app/store/name_order.h"
#include "app/universal/classes/class_feature_list.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/races/building_block_features.h"
#include "app/universal/races/race_traits.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/vl_ability_boost.h"
#include "app/universal/spells/uvl_spell.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/universal/stored/stored_source.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/data/classes/dnd_features.h"
#include "framework/models/vl_source.h"
#include "framework/rules/dnd_tags.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"
#include "platform/services/main_queue.h"

#include <utility>

namespace velmora {

using quorin::DnDTags;
using SubraceList = std::vector<std::shared_ptr<UVLSubrace>>;

namespace {

// Both sides of a lookup must pass through this, since the results are compared byte by byte.
// Trimming and lower-casing turn " \n sEA eLF\t" into "sea elf", and NFC then makes composed and
// decomposed accents equal.
std::string subraceMatchingName(std::string_view name) {
  using namespace platform::foundation;
  return nfc(lowercased(trimmingWhitespaceAndNewlines(name)));
}

// Makes new wrappers with empty feature caches on each call, so two calls never share wrapper
// objects.
SubraceList subracesWith(const std::vector<CustomPSubrace*>& stored) {
  SubraceList subraces;
  for (quorin::DnDSubraces subrace : quorin::DnDSubraces::allCases())
    subraces.push_back(std::make_shared<UVLSubrace>(UVLSubrace{false, subrace, nullptr, {}}));
  for (CustomPSubrace* entity : stored)
    subraces.push_back(std::make_shared<UVLSubrace>(UVLSubrace{true, std::nullopt, entity, {}}));
  // The sort has to be stable: built-in subraces were pushed first, and keeping them ahead of
  // stored ones with an equal name is what lets the lookup prefer them.
  stableSortByName(subraces, [](const std::shared_ptr<UVLSubrace>& subrace) { return subrace->name(); });
  return subraces;
}

} // namespace

// Null means "no stored source", either because this is a built-in subrace or because the entity
// is missing or deleted. Callers that get null must still check isCustom before they use the
// built-in case.
const CustomPSubrace* UVLSubrace::storedSubrace() const {
  return isCustom ? liveEntity(customSubrace) : nullptr;
}

// "error" covers a lost source and also a live entity that has no name, so the text alone does not
// prove that the entity is gone.
std::string UVLSubrace::name() const {
  if (isCustom) {
    const CustomPSubrace* stored = storedSubrace();
    return (stored ? stored->name() : std::nullopt).value_or("error");
  }
  return subrace ? subrace->proper() : "error";
}

// The type tag comes last for both sources. A home-made subrace whose entity is gone gets no tags
// at all, not even the type tag.
std::vector<UVLTag> UVLSubrace::tags() const {
  if (const CustomPSubrace* stored = storedSubrace()) {
    std::vector<UVLTag> tags = tagsFrom(stored->tags());
    tags.push_back(UVLTag{false, DnDTags::typeSubrace, nullptr});
    return tags;
  }
  if (isCustom || !subrace) return {};
  std::vector<UVLTag> tags = makeTags(subrace->tags());
  tags.push_back(UVLTag{false, DnDTags::hardcodedContent, nullptr});
  tags.push_back(UVLTag{false, DnDTags::typeSubrace, nullptr});
  return tags;
}

// A built-in subrace gives six times -1, as it sets no speeds of its own, while a missing source
// gives six zeros. The two results mean different things and must not be merged.
std::vector<std::int64_t> UVLSubrace::movementValues() const {
  if (const CustomPSubrace* stored = storedSubrace()) return storedMovementValues(stored->movement());
  if (isCustom || !subrace) return std::vector<std::int64_t>(6, 0);
  return std::vector<std::int64_t>(6, -1);
}

// Only a stored subrace can have a count above 0. A stored -1 is read as 0.
std::int64_t UVLSubrace::numberOfSkillChoices() const {
  const CustomPSubrace* stored = storedSubrace();
  return stored ? storedSkillChoices(*stored) : 0;
}

std::vector<quorin::DnDSkills> UVLSubrace::freeSkills() const {
  if (const CustomPSubrace* stored = storedSubrace()) return getSkillsFrom(stored->freeSkills());
  return !isCustom && subrace ? subrace->freeSkills() : std::vector<quorin::DnDSkills>{};
}

std::vector<quorin::DnDSkills> UVLSubrace::skillChoices() const {
  if (const CustomPSubrace* stored = storedSubrace()) return getSkillsFrom(stored->skills());
  return !isCustom && subrace ? subrace->selectSkills() : std::vector<quorin::DnDSkills>{};
}

std::vector<std::int64_t> UVLSubrace::fixedAbilityBonuses() const {
  if (const CustomPSubrace* stored = storedSubrace()) return storedAbilityBonuses(*stored);
  if (isCustom || !subrace) return std::vector<std::int64_t>(6, 0);
  return subrace->freeStatBonuses();
}

// Built-in subraces give an empty list, so their ability increases come from fixedAbilityBonuses()
// alone.
std::vector<std::shared_ptr<quorin::VLSEAbilityScore>> UVLSubrace::abilityScoreSelections() const {
  const CustomPSubrace* stored = storedSubrace();
  return stored ? abilityScoreEffectsFrom(stored->abilityScoreSelections())
                : std::vector<std::shared_ptr<quorin::VLSEAbilityScore>>{};
}

// Can be shorter than abilityScoreSelections(), because a selection with 0 points yields no boost.
std::vector<std::shared_ptr<VLAbilityBoost>> UVLSubrace::abilityBoosts() const {
  return abilityBoostsFrom(abilityScoreSelections());
}

std::string UVLSubrace::abilityScoreIncreaseTexts() const {
  // The namespace qualifier is required: inside the class the plain name finds this member, which
  // hides the free function.
  return velmora::abilityScoreIncreaseTexts(fixedAbilityBonuses(), abilityBoosts());
}

UVLFeatureContainerList UVLSubrace::features() const {
  // A filled cache wins before the entity is looked at, so later edits to the entity, or its
  // deletion, do not show in this wrapper.
  if (!cacheFeatures.empty()) return cacheFeatures;
  if (const CustomPSubrace* stored = storedSubrace()) {
    UVLFeatureContainerList containers = storedFeatureList(
        stored->stdFeatures(), stored->features(), stored->name().value_or("error"), UVLType::subrace);
    sortByFeatureOrder(containers);
    return containers;
  }
  if (isCustom || !subrace) return {};
  UVLFeatureContainerList containers =
      builtInFeatureList(subrace->features(), subrace->proper(), UVLType::subrace);
  stableSortByName(containers, [](const std::shared_ptr<UVLFeatureContainer>& c) { return c->name(); });
  return containers;
}

// Builds a new race wrapper on each call, so compare results by content and not by pointer.
std::shared_ptr<UVLRace> UVLSubrace::parentRace() const {
  if (const CustomPSubrace* stored = storedSubrace()) {
    // The flag alone decides which field is read. If it is set and the linked race is missing, the
    // result is null even when raceName holds a built-in race's name.
    if (stored->isCustomRace()) {
      CustomPRace* race = liveEntity(stored->customRace());
      if (!race) return nullptr;
      return std::make_shared<UVLRace>(UVLRace{true, std::nullopt, race, {}});
    }
    const auto race = quorin::DnDRaces::actions().getRaceFrom(stored->raceName());
    return race ? std::make_shared<UVLRace>(UVLRace{false, *race, nullptr, {}}) : nullptr;
  }
  if (isCustom || !subrace) return nullptr;
  const auto race = subrace->race();
  return race ? std::make_shared<UVLRace>(UVLRace{false, *race, nullptr, {}}) : nullptr;
}

platform::graphics::Color UVLSubrace::color() const {
  if (const std::shared_ptr<UVLRace> race = parentRace()) return race->color();
  return platform::graphics::Color::fromRgb255(241, 90, 37);
}

std::optional<quorin::DnDSourceType> UVLSubrace::sourceType() const {
  // Decided by the flag alone, so a built-in wrapper without its case still reports canon.
  if (!isCustom) return quorin::DnDSourceType::canon;
  const CustomPSubrace* stored = storedSubrace();
  const std::shared_ptr<quorin::VLSource> source = stored ? getSourceFrom(stored->source()) : nullptr;
  return source ? source->sourceType : std::nullopt;
}

std::optional<std::vector<CustomPSpell*>> UVLSubrace::customSpellsOfFeatures() const {
  if (!storedSubrace()) return std::nullopt;
  // An empty result becomes none, so callers need to test only the optional.
  return noneWhenEmpty(customSpellsOfEffects(features()));
}

std::optional<std::vector<CustomPFeature*>> UVLSubrace::customFeaturesForExport() const {
  if (!storedSubrace()) return std::nullopt;
  return noneWhenEmpty(customFeaturesLedToBy(features()));
}

std::string UVLSubrace::descriptionSections(bool plain) const {
  std::vector<std::string> sections;
  const std::vector<quorin::DnDSkills> free = freeSkills();
  // Either free skills or a positive number of choices is enough for this section.
  if (!free.empty() || numberOfSkillChoices() > 0)
    sections.push_back(
        sectionHeading("Skill Proficiencies", plain) + " : \r\n" +
        quorin::DnDSkills::actions().getReadableFrom(free, numberOfSkillChoices(), skillChoices()));
  for (std::string& section : featureSections(features(), plain))
    sections.push_back(std::move(section));
  // A home-made subrace gets this section even when its entity is gone or its description is
  // blank; the text is then "None".
  if (isCustom) {
    const CustomPSubrace* stored = storedSubrace();
    const std::string description = stored ? stored->subraceDescription().value_or("") : "";
    sections.push_back(detailSection("Additional Information", quorin::nonBlank(description, "None"), plain));
  }
  return quorin::joinedText(sections, "\r\n\r\n");
}

std::vector<UVLSpell> UVLSubrace::expandedSpellList() const {
  return expandedSpellsOf(features());
}

ContentSummary UVLSubrace::contentSummary() const {
  // Without a cache the features are built twice here, once directly and once through
  // expandedSpellList().
  return featureSummary(name(), features(), expandedSpellList().size());
}

SubraceList UVLSubrace::allSubraces() {
  return subracesWith(getCustomSubraces());
}

void UVLSubrace::getAllSubraces(std::function<void(SubraceList)> completion) {
  // The fetch happens now and the wrappers are built later. A subrace inserted in between is
  // therefore absent from the list.
  std::vector<CustomPSubrace*> stored = getCustomSubraces();
  platform::services::MainQueue::main().async(
      [stored = std::move(stored), completion = std::move(completion)] { completion(subracesWith(stored)); });
}

void UVLSubrace::getSubraces(const std::vector<std::string>& names,
                             std::function<void(SubraceList)> completion) {
  // The names are copied because the caller's vector may be gone when the list arrives. The lambda
  // is mutable so that it can move the completion onwards, which means it can serve one call only.
  getAllSubraces([names, completion = std::move(completion)](SubraceList subraces) mutable {
    platform::services::MainQueue::main().async(
        [names, subraces = std::move(subraces), completion = std::move(completion)] {
          SubraceList found;
          // Names without a match are skipped, so results do not line up with names by index.
          // "lightfoot", "Nobody", "lightfoot" gives two entries, both pointing to the same
          // wrapper.
          for (const std::string& name : names) {
            const std::string wanted = subraceMatchingName(name);
            for (const auto& subrace : subraces)
              if (subraceMatchingName(subrace->name()) == wanted) {
                found.push_back(subrace);
                break;
              }
          }
          completion(std::move(found));
        });
  });
}

// Compares names only, whatever the source: a stored "high elf" equals the built-in "High Elf".
// Unlike the lookup it does not trim, so "High Elf " differs.
bool operator==(const UVLSubrace& lhs, const UVLSubrace& rhs) {
  using namespace platform::foundation;
  return nfcEquals(lowercased(lhs.name()), lowercased(rhs.name()));
}

} // namespace velmora
