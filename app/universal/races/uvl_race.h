#pragma once

// A race, built-in or home-made.
// Shared by reference (std::shared_ptr): list builders fill its feature cache once.

#include "app/universal/content_kind/content_summary.h"
#include "app/universal/forward.h"
#include "app/universal/languages/uvl_language.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/races/dnd_races.h"
#include "framework/rules/dnd_sizes.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_source_type.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorin {
class VLDice;
class VLSEAbilityScore;
class VLSource;
} // namespace quorin

namespace velmora {

class VLAbilityBoost;

class UVLRace {
public:
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDRaces> race;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPRace* customRace = nullptr;
  /// Features prepared by a list builder (parents set, effects gathered); empty means not cached.
  UVLFeatureContainerList cacheFeatures;

  // Readers of one field of either source. A wrapper without its case or entity gives the
  // fallback: "error", empty lists, none or zeros.
  std::string name() const;
  UVLObjectPtr asObject() const;
  /// Light grey when neither source is there.
  platform::graphics::Color color() const;
  /// Built-in races have no icon of their own (the empty image).
  platform::graphics::Image icon() const;
  std::vector<UVLTag> tags() const;
  std::shared_ptr<quorin::VLSource> source() const;
  std::optional<quorin::DnDSourceType> sourceType() const;
  /// Six bonuses, strength first.
  std::vector<std::int64_t> fixedAbilityBonuses() const;
  std::vector<std::shared_ptr<quorin::VLSEAbilityScore>> abilityScoreSelections() const;
  std::vector<std::shared_ptr<VLAbilityBoost>> abilityBoosts() const;
  /// The fixed bonuses, then each boost, joined by ", ".
  std::string abilityScoreIncreaseTexts() const;
  std::int64_t numberOfSkillChoices() const;
  std::vector<quorin::DnDSkills> freeSkills() const;
  std::vector<quorin::DnDSkills> skillChoices() const;
  /// Home-made languages first, then the built-in ones the race names.
  std::vector<UVLLanguage> languages() const;
  std::vector<quorin::DnDLanguages> standardLanguages() const;
  std::vector<quorin::DnDEquipment> weaponProficiencies() const;
  /// An older home-made race without a sizes record gets one holding medium, saved at once.
  std::vector<quorin::DnDSizes> sizes() const;
  /// Speed, climb, fly, hover, burrow, swim in feet; -1 for none.
  std::vector<std::int64_t> movementValues() const;
  /// (adulthood, life span) in years.
  std::optional<std::pair<std::int64_t, std::int64_t>> ageRange() const;
  /// (feet, inches).
  std::optional<std::pair<std::int64_t, std::int64_t>> baseHeight() const;
  std::optional<std::int64_t> baseWeight() const;
  std::shared_ptr<quorin::VLDice> weightMultiplier() const;
  std::shared_ptr<quorin::VLDice> sizeModifier() const;

  /// The cached features, else built anew (not cached): home-made ones by level, then name.
  UVLFeatureContainerList features() const;
  /// Sorted by name; with `cacheFeatures` each subrace gets its prepared features.
  std::vector<std::shared_ptr<UVLSubrace>> subraces(bool cacheFeatures) const;
  /// Stored spells named by the race's and its subraces' features; none for a built-in race or
  /// when there are none.
  std::optional<std::vector<CustomPSpell*>> customSpellsOfFeatures() const;
  /// Stored features that the race's and its subraces' own home-made features lead to.
  std::optional<std::vector<CustomPFeature*>> customFeaturesForExport() const;

  /// The features' sections, then "Additional Information" with the description.
  std::string descriptionSections(bool plain) const;

  /// What the developer self-tests compare.
  ContentSummary contentSummary() const;
  /// The spells that the features add to a spell list, by spell level.
  std::vector<UVLSpell> expandedSpells() const;

  /// Built-in races, then stored ones, by name (built-in first among equal names).
  static std::vector<std::shared_ptr<UVLRace>> allRaces(bool includeBuiltIn, bool includeCustom,
                                                        bool withFeatures);
  /// The same list, built on a later turn of the main queue from stored races fetched now.
  static void getAllRaces(bool includeBuiltIn, bool includeCustom, bool withFeatures,
                          std::function<void(std::vector<std::shared_ptr<UVLRace>>)> completion);
  /// On a later turn: the first race of `races` whose trimmed, lower-cased name matches.
  static void getRace(const std::string& name, std::vector<std::shared_ptr<UVLRace>> races,
                      std::function<void(std::shared_ptr<UVLRace>)> completion);
  /// On a later turn: the first match of each name, in the names' order; misses left out.
  static void getRaces(const std::vector<std::string>& names, std::vector<std::shared_ptr<UVLRace>> races,
                       std::function<void(std::vector<std::shared_ptr<UVLRace>>)> completion);

  /// The same name once lower-cased and trimmed.
  friend bool operator==(const UVLRace& lhs, const UVLRace& rhs);

private:
  const CustomPRace* storedRace() const;
  bool isBuiltInTieflingWithSubraces() const;
  UVLFeatureContainerList builtInFeatures() const;
  UVLFeatureContainerList customFeatures() const;
};

/// How many `subraces(false)` gives, from rows read once for every race of a list: for the built-in
/// `race` when the home-made subraces are `homeMade` (as `getCustomSubraces` gives them), for the
/// home-made `stored` when its references to built-in subraces are `references` (as
/// `getStdSubracesFrom` gives them).
std::size_t builtInSubraceCount(quorin::DnDRaces race, const std::vector<CustomPSubrace*>& homeMade);
std::size_t homeMadeSubraceCount(const CustomPRace& stored, const std::vector<QuorinObject*>& references);

} // namespace velmora

template <>
struct std::hash<velmora::UVLRace> {
  /// Of the lower-cased, trimmed name, so equal races hash alike.
  std::size_t operator()(const velmora::UVLRace& race) const;
};
