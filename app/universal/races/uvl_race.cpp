/*
 * Answers questions about a race in one way, whether it is built in or stored as home-made
 * content. The usual path asks storedRace() for a live entity, then tries the built-in race, and
 * ends with a neutral value such as an empty list, none or the name "error". Nothing is cached
 * here, so a changed entity shows at the next call. Reading can also write: sizes() adds a missing
 * size record to the store. Equality and hashing both rest on the normalized name and must change
 * together.
 */
#include "app/universal/races/uvl_race.h"

#include "app/store/core_data_stack.h"
#include "app/store/live_entity.h"
#include "app/store/stored_monster_parts.h"
#include "app/store/stored_numbers.h"
#include "app/universal/races/race_traits.h"
#include "app/universal/races/vl_ability_boost.h"
#include "app/universal/stored/content_flag_records.h"
#include "app/universal/stored/stored_source.h"
#include "app/universal/stored_effects/rule_effect_readers.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/data/languages/dnd_languages.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/models/vl_dice.h"
#include "framework/models/vl_source.h"
#include "framework/rules/dnd_tags.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/text.h"

namespace velmora {

using quorin::DnDRaces;
using quorin::DnDSizes;
using quorin::DnDTags;

namespace {

// Counts from 0 in the order strength, dexterity, constitution, intelligence, wisdom, charisma.
constexpr std::size_t intelligencePosition = 3;

/// Built-in races whose walking speed is 25 feet; the rest walk 30.
bool walksSlowly(DnDRaces race) {
  return race == DnDRaces::dwarf || race == DnDRaces::gnome || race == DnDRaces::halfling;
}

// Gives null both when there is no live roll and when the converted dice are not valid, so callers
// have one case to test.
std::shared_ptr<quorin::VLDice> validDice(const VLCDDice* stored) {
  if (!liveEntity(stored)) return nullptr;
  // A roll stored without a base keeps the never-set marker there, which is no base at all.
  auto dice =
      std::make_shared<quorin::VLDice>(stored->num(), stored->type(), optionalFromStored(stored->base()));
  return dice->isValid() ? dice : nullptr;
}

/// Names of a comma-separated text, trimmed, each looked up among the built-in equipment.
void appendEquipmentNamed(const std::optional<std::string>& text,
                          std::vector<quorin::DnDEquipment>& equipment) {
  // A missing text reads as an empty one, and names that match no equipment are dropped.
  for (const std::string& name : quorin::commaList(text.value_or("")))
    if (auto found = quorin::DnDEquipment::actions().getEquipmentFrom(name)) equipment.push_back(*found);
}

// Older races were stored without sizes; they count as medium, and the record made here is found
// by every later read. A failed save keeps the record for the next save.
std::vector<DnDSizes> raceRepairSizes(CustomPRace& race) {
  const std::vector<DnDSizes> medium{DnDSizes::medium};
  if (setStoredSizes(medium, race)) CoreDataStack::saveContext();
  return medium;
}

} // namespace

// Null has two meanings: the race is built in, or it is home-made and its entity is gone. That is
// why the getters check isCustom again before they use the built-in race; a home-made race without
// its entity must not be answered with built-in data.
const CustomPRace* UVLRace::storedRace() const {
  return isCustom ? liveEntity(customRace) : nullptr;
}

std::string UVLRace::name() const {
  if (isCustom) {
    const CustomPRace* stored = storedRace();
    return (stored ? stored->name() : std::nullopt).value_or("error");
  }
  return race ? race->proper() : "error";
}

// The light gray at the end serves a home-made race without a live entity as well as a built-in
// one that is not set.
platform::graphics::Color UVLRace::color() const {
  if (const CustomPRace* stored = storedRace())
    return quorin::DuDIvozar::actions().colorFrom(stored->colorIndex());
  if (!isCustom && race) return race->color();
  return platform::graphics::Color::fromRgb255(240, 240, 240);
}

// Built-in races give an empty image. A home-made race gives the default character icon when its
// entity is gone or its icon index matches no icon.
platform::graphics::Image UVLRace::icon() const {
  if (!isCustom) return {};
  const quorin::ZiVUzeri fallback = quorin::ZiVUzeri::defaultCharacter;
  const CustomPRace* stored = storedRace();
  if (!stored) return fallback.icon();
  return quorin::ZiVUzeri::actions().getIconFromClassIndex(stored->iconIndex()).value_or(fallback).icon();
}

std::vector<UVLTag> UVLRace::tags() const {
  if (const CustomPRace* stored = storedRace()) {
    std::vector<UVLTag> tags = tagsFrom(stored->tags());
    // The species tag is not taken from the stored tags but added on each read, for home-made and
    // built-in races alike. Only built-in races also get the hardcoded-content tag.
    tags.push_back(UVLTag{false, DnDTags::typeRaceSpecies, nullptr});
    return tags;
  }
  if (isCustom || !race) return {};
  std::vector<UVLTag> tags = makeTags(race->tags());
  tags.push_back(UVLTag{false, DnDTags::hardcodedContent, nullptr});
  tags.push_back(UVLTag{false, DnDTags::typeRaceSpecies, nullptr});
  return tags;
}

// Null is possible only for home-made races; a built-in race gets a new source object on each
// call.
std::shared_ptr<quorin::VLSource> UVLRace::source() const {
  if (!isCustom)
    return std::make_shared<quorin::VLSource>(quorin::DnDBooks::systemReferenceDocument,
                                              quorin::DnDSourceType::canon);
  const CustomPRace* stored = storedRace();
  return stored ? getSourceFrom(stored->source()) : nullptr;
}

std::optional<quorin::DnDSourceType> UVLRace::sourceType() const {
  if (!isCustom) return quorin::DnDSourceType::canon;
  // Goes through source(), so a home-made race without a source has no source type either.
  const std::shared_ptr<quorin::VLSource> converted = source();
  return converted ? converted->sourceType : std::nullopt;
}

// Stored bonuses are returned unchanged. The intelligence adjustment below applies only to a
// built-in race, and the size check there keeps the write inside the list.
std::vector<std::int64_t> UVLRace::fixedAbilityBonuses() const {
  if (const CustomPRace* stored = storedRace()) return storedAbilityBonuses(*stored);
  if (isCustom || !race) return std::vector<std::int64_t>(6, 0);
  std::vector<std::int64_t> bonuses = race->freeStatBonuses();
  // A home-made tiefling subrace brings its own intelligence bonus in place of the race's.
  if (isBuiltInTieflingWithSubraces() && bonuses.size() > intelligencePosition)
    bonuses[intelligencePosition] = 0;
  return bonuses;
}

std::vector<std::shared_ptr<quorin::VLSEAbilityScore>> UVLRace::abilityScoreSelections() const {
  if (const CustomPRace* stored = storedRace())
    return abilityScoreEffectsFrom(stored->abilityScoreSelections());
  if (isCustom || !race) return {};
  return race->distributePointObjects();
}

std::vector<std::shared_ptr<VLAbilityBoost>> UVLRace::abilityBoosts() const {
  return abilityBoostsFrom(abilityScoreSelections());
}

std::string UVLRace::abilityScoreIncreaseTexts() const {
  // The namespace must be spelled out: inside the class the bare name finds this member, which
  // takes no arguments, and the call would not compile.
  return velmora::abilityScoreIncreaseTexts(fixedAbilityBonuses(), abilityBoosts());
}

std::int64_t UVLRace::numberOfSkillChoices() const {
  if (const CustomPRace* stored = storedRace()) return storedSkillChoices(*stored);
  // Comparing with an unset race is simply false, so no separate check is needed before the 0.
  return !isCustom && race == DnDRaces::halfElf ? 2 : 0;
}

std::vector<quorin::DnDSkills> UVLRace::freeSkills() const {
  if (const CustomPRace* stored = storedRace()) return getSkillsFrom(stored->freeSkills());
  return !isCustom && race ? race->freeSkills() : std::vector<quorin::DnDSkills>{};
}

std::vector<quorin::DnDSkills> UVLRace::skillChoices() const {
  if (const CustomPRace* stored = storedRace()) return getSkillsFrom(stored->skills());
  return !isCustom && race ? race->selectSkills() : std::vector<quorin::DnDSkills>{};
}

// Works as a pair with standardLanguages(). For a stored race this method reads the entity and the
// other filters its result; otherwise the other reads the built-in race and this one wraps its
// result. Both must keep branching on storedRace(), or they would call each other without end.
std::vector<UVLLanguage> UVLRace::languages() const {
  if (const CustomPRace* stored = storedRace()) return UVLLanguage::grantedBy(*stored);
  std::vector<UVLLanguage> languages;
  for (quorin::DnDLanguages language : standardLanguages())
    languages.push_back(UVLLanguage{false, language, nullptr});
  return languages;
}

std::vector<quorin::DnDLanguages> UVLRace::standardLanguages() const {
  if (storedRace()) {
    std::vector<quorin::DnDLanguages> builtIn;
    // Home-made languages are left out here, since they have no built-in value to return.
    for (const UVLLanguage& language : languages())
      if (!language.isCustom && language.language) builtIn.push_back(*language.language);
    return builtIn;
  }
  return !isCustom && race ? race->freeLanguages() : std::vector<quorin::DnDLanguages>{};
}

// Only stored races contribute; a built-in race gives an empty list. Simple weapons come before
// martial ones, and a weapon named in both texts appears twice.
std::vector<quorin::DnDEquipment> UVLRace::weaponProficiencies() const {
  std::vector<quorin::DnDEquipment> weapons;
  if (const CustomPRace* stored = storedRace()) {
    appendEquipmentNamed(stored->simpleWep(), weapons);
    appendEquipmentNamed(stored->martialWep(), weapons);
  }
  return weapons;
}

std::vector<DnDSizes> UVLRace::sizes() const {
  // Takes the entity from customRace because storedRace() gives a const pointer and the repair has
  // to write to it.
  if (CustomPRace* stored = isCustom ? liveEntity(customRace) : nullptr) {
    // A live size record is returned as it is, even if no size is set in it; only a missing record
    // leads to the repair.
    if (const VLCDFilterSize* flags = liveEntity(stored->sizes())) return toSizes(*flags);
    return raceRepairSizes(*stored);
  }
  if (isCustom || !race) return {};
  return {race == DnDRaces::gnome || race == DnDRaces::halfling ? DnDSizes::small : DnDSizes::medium};
}

// The six places are speed, climb, fly, hover, burrow and swim. A built-in dwarf gives 25 and five
// times -1, and a human 30 and five times -1. A race that cannot be resolved gives six zeros,
// unlike a stored race without a movement, which gives six times -1.
std::vector<std::int64_t> UVLRace::movementValues() const {
  if (const CustomPRace* stored = storedRace()) return storedMovementValues(stored->movement());
  if (isCustom || !race) return std::vector<std::int64_t>(6, 0);
  return {walksSlowly(*race) ? 25 : 30, -1, -1, -1, -1, -1};
}

std::optional<std::pair<std::int64_t, std::int64_t>> UVLRace::ageRange() const {
  if (const CustomPRace* stored = storedRace()) {
    // The low age must be strictly below the high one, so two equal values, such as -1 and -1,
    // give no range, while 18 and 90 do.
    if (stored->lowAge() < stored->highAge() && stored->highAge() >= 0)
      return std::pair{stored->lowAge(), stored->highAge()};
    return std::nullopt;
  }
  if (isCustom || !race) return std::nullopt;
  return std::pair{race->lowAge(), race->highAge()};
}

std::optional<std::pair<std::int64_t, std::int64_t>> UVLRace::baseHeight() const {
  const CustomPRace* stored = storedRace();
  if (!stored || stored->heightFeet() <= 0 || stored->heightInches() <= 0) return std::nullopt;
  return std::pair<std::int64_t, std::int64_t>{stored->heightFeet(), stored->heightInches()};
}

// Zero and negative weights count as not given. Built-in races have no base weight here, just as
// they have no base height or dice.
std::optional<std::int64_t> UVLRace::baseWeight() const {
  const CustomPRace* stored = storedRace();
  if (!stored || stored->weightPounds() <= 0) return std::nullopt;
  return stored->weightPounds();
}

std::shared_ptr<quorin::VLDice> UVLRace::weightMultiplier() const {
  const CustomPRace* stored = storedRace();
  return stored ? validDice(stored->weightMultiplier()) : nullptr;
}

std::shared_ptr<quorin::VLDice> UVLRace::sizeModifier() const {
  const CustomPRace* stored = storedRace();
  return stored ? validDice(stored->sizeModifier()) : nullptr;
}

// Compares names only, ignoring case, surrounding white space and the way accents are encoded. "
// Elf " equals "elf", and a home-made race equals a built-in one of the same name, whatever their
// other data.
bool operator==(const UVLRace& lhs, const UVLRace& rhs) {
  using namespace platform::foundation;
  return nfcEquals(lowercased(trimmingWhitespaceAndNewlines(lhs.name())),
                   lowercased(trimmingWhitespaceAndNewlines(rhs.name())));
}

} // namespace velmora

// Puts the name through the same trimming and lower-casing as the equality, then normalizes it
// before hashing. Equal races must have equal hashes, or a hash set or map would keep both of them
// and miss lookups.
std::size_t std::hash<velmora::UVLRace>::operator()(const velmora::UVLRace& race) const {
  using namespace platform::foundation;
  return std::hash<std::string>{}(nfc(lowercased(trimmingWhitespaceAndNewlines(race.name()))));
}
