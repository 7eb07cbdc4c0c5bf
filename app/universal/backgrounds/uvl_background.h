#pragma once

// A background, built-in or home-made.
// Shared by reference (std::shared_ptr): list builders fill its feature cache once.

#include "app/universal/content_kind/content_summary.h"
#include "app/universal/forward.h"
#include "framework/data/backgrounds/dnd_backgrounds.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_source_type.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorin {
class VLSource;
}

namespace velmora {

class UVLBackground {
public:
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDBackgrounds> background;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPBackground* customBackground = nullptr;
  /// Features prepared by a list builder (parents set, effects gathered); empty means not cached.
  UVLFeatureContainerList cacheFeatures;

  // A wrapper without its case or entity gives the fallback: "error", "None", empty lists or none.
  std::string name() const;
  UVLObjectPtr asObject() const;
  std::vector<UVLTag> tags() const;
  std::shared_ptr<quorin::VLSource> source() const;
  std::optional<quorin::DnDSourceType> sourceType() const;
  std::vector<std::string> personalityTraits() const;
  std::vector<std::string> ideals() const;
  std::vector<std::string> bonds() const;
  std::vector<std::string> flaws() const;
  std::vector<std::string> startingEquipment() const;
  /// The equipment lines numbered, one per line; "None" when there is no equipment text.
  std::string startingEquipmentText() const;
  std::vector<quorin::DnDSkills> freeSkills() const;
  std::vector<quorin::DnDSkills> skillChoices() const;
  /// "Athletics, Insight and then pick 3 from History, Religion", "Pick 3 from ...", "None".
  std::string skillsText() const;
  /// Copper, silver, electrum, gold, platinum; none for a built-in wrapper without its case.
  std::optional<std::vector<std::int64_t>> startingCurrency() const;
  /// The cached features, else built anew (not cached), by name.
  UVLFeatureContainerList features() const;
  std::string descriptionSections(bool plain) const;
  /// Stored spells named by the home-made features' effects; none for a built-in background.
  std::optional<std::vector<CustomPSpell*>> customSpellsOfFeatures() const;
  /// Stored features that the home-made features lead to; none for a built-in background.
  std::optional<std::vector<CustomPFeature*>> customFeaturesForExport() const;

  /// What the developer self-tests compare (no sub-items).
  ContentSummary contentSummary() const;
  /// The spells that the features add to a spell list, by spell level.
  std::vector<UVLSpell> expandedSpells() const;
  /// Compares the background with its developer test record: (passed, report).
  std::pair<bool, std::string> runTest() const;

  /// Built-in backgrounds, then stored ones, by name (built-in first among equal names).
  static std::vector<std::shared_ptr<UVLBackground>> allBackgrounds(bool includeBuiltIn, bool includeCustom,
                                                                    bool withFeatures);
  /// Stored backgrounds fetched now, then built-in ones, by name, on a later turn of the main queue.
  static void getAllBackgrounds(bool includeBuiltIn, bool includeCustom, bool withFeatures,
                                std::function<void(std::vector<std::shared_ptr<UVLBackground>>)> completion);

  /// The same name once lower-cased (white space counts).
  friend bool operator==(const UVLBackground& lhs, const UVLBackground& rhs);

  /// The number of skills to pick: the stored or built-in count, 0 without either.
  std::int64_t numberOfChoices() const;

private:
  const CustomPBackground* storedBackground() const;
};

} // namespace velmora
