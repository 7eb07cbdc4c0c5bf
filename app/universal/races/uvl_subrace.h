#pragma once

// A subrace, built-in or home-made.
// Shared by reference (std::shared_ptr): list builders fill its feature cache once.

#include "app/universal/content_kind/content_summary.h"
#include "app/universal/forward.h"
#include "framework/data/races/dnd_subraces.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_source_type.h"
#include "platform/graphics/color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {
class VLSEAbilityScore;
}

namespace velmora {

class VLAbilityBoost;

class UVLSubrace {
public:
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDSubraces> subrace;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPSubrace* customSubrace = nullptr;
  /// Features prepared by a list builder (parents set, effects gathered); empty means not cached.
  UVLFeatureContainerList cacheFeatures;

  // A wrapper without its case or entity gives the fallback: "error", empty lists, none or zeros.
  std::string name() const;
  UVLObjectPtr asObject() const;
  std::vector<UVLTag> tags() const;
  /// Speed, climb, fly, hover, burrow, swim in feet; -1 for none.
  std::vector<std::int64_t> movementValues() const;
  std::int64_t numberOfSkillChoices() const;
  std::vector<quorin::DnDSkills> freeSkills() const;
  std::vector<quorin::DnDSkills> skillChoices() const;
  /// Six bonuses, strength first.
  std::vector<std::int64_t> fixedAbilityBonuses() const;
  std::vector<std::shared_ptr<quorin::VLSEAbilityScore>> abilityScoreSelections() const;
  std::vector<std::shared_ptr<VLAbilityBoost>> abilityBoosts() const;
  std::string abilityScoreIncreaseTexts() const;
  /// The cached features, else built anew: home-made ones by level then name, built-in ones by
  /// name.
  UVLFeatureContainerList features() const;
  /// The parent race's colour; a fixed orange when there is no parent race.
  platform::graphics::Color color() const;
  std::shared_ptr<UVLRace> parentRace() const;
  std::optional<quorin::DnDSourceType> sourceType() const;
  /// None for a built-in subrace or when there are none.
  std::optional<std::vector<CustomPSpell*>> customSpellsOfFeatures() const;
  std::optional<std::vector<CustomPFeature*>> customFeaturesForExport() const;
  /// Skills, the features' sections and, for a home-made subrace, "Additional Information".
  std::string descriptionSections(bool plain) const;
  /// The spells that the features add to a spell list, by spell level.
  std::vector<UVLSpell> expandedSpellList() const;
  /// What the developer self-tests compare (no sub-items).
  ContentSummary contentSummary() const;

  /// Built-in subraces, then stored ones, by name (built-in first among equal names).
  static std::vector<std::shared_ptr<UVLSubrace>> allSubraces();
  /// The same list, built on a later turn of the main queue from subraces fetched now.
  static void getAllSubraces(std::function<void(std::vector<std::shared_ptr<UVLSubrace>>)> completion);
  /// For each name in order, the first subrace whose trimmed, lower-cased name matches.
  static void getSubraces(const std::vector<std::string>& names,
                          std::function<void(std::vector<std::shared_ptr<UVLSubrace>>)> completion);

  /// The same name once lower-cased (white space counts).
  friend bool operator==(const UVLSubrace& lhs, const UVLSubrace& rhs);

private:
  const CustomPSubrace* storedSubrace() const;
};

} // namespace velmora
