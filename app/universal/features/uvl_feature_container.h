#pragma once

// One feature or feat, built-in or home-made, as every class, race, background and feat shows it,
// with the effect lists it grants. Shared by reference (std::shared_ptr): the content that lists it
// sets its parent, and the feature cache keeps it. Two containers are equal, and hash alike, when
// their names are equal once lower-cased and trimmed; kind and origin are not compared.

#include "app/universal/content_kind/uvl_type.h"
#include "app/universal/creator_pages/cf_pages.h"
#include "app/universal/forward.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/data/classes/dnd_feature_type.h"
#include "framework/data/classes/dnd_features.h"
#include "framework/data/feats/dnd_feats.h"
#include "framework/rules/dnd_duration.h"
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
class VLSEAbilityScore;
class VLSEArmorClass;
class VLSECharges;
class VLSEConcentration;
class VLSEConditions;
class VLSEDeathSavingThrows;
class VLSEEquation;
class VLSEHitpoints;
class VLSEInitiative;
class VLSEPassiveInsight;
class VLSEPassiveInvestigation;
class VLSEPassivePerception;
class VLSESavingThrow;
class VLSESkill;
class VLSESpeed;
class VLSESpellAttackBonus;
class VLSESpellSaveDC;
class VLSETable;
} // namespace quorin

namespace velmora {

class VLSEAttack;
class VLSEEquipmentProficiency;
class VLSEFeatSelection;
class VLSEFeatures;
class VLSELanguage;
class VLSEPrerequisite;
class VLSESelectionGroup;
class VLSESpells;

template <class Effect>
using EffectList = std::vector<std::shared_ptr<Effect>>;

/// The readable sections of a feature's special effects: titles and texts of equal length.
using EffectSections = std::pair<std::vector<std::string>, std::vector<std::string>>;

class UVLFeatureContainer : public std::enable_shared_from_this<UVLFeatureContainer> {
public:
  using Completion = std::function<void(const UVLFeatureContainerList& containers)>;

  UVLFeatureContainer() = default;
  /// Parent fields, tracking record and effect lists start empty; callers build only the three
  /// shapes (home-made, built-in feature, built-in feat).
  UVLFeatureContainer(quorin::DnDFeatureType type, bool isCustom, CustomPFeature* customFeature,
                      std::optional<quorin::DnDFeatures> feature, std::optional<quorin::DnDFeats> feat);

  quorin::DnDFeatureType type = quorin::DnDFeatureType::leveledFeature;
  bool isCustom = false;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPFeature* customFeature = nullptr;
  std::optional<quorin::DnDFeatures> feature;
  std::optional<quorin::DnDFeats> feat;
  /// The content whose feature list produced this container, when it set them.
  std::optional<std::string> parentName;
  std::optional<UVLType> parentType;
  std::optional<std::int64_t> parentLevel;
  NVLCDFeature* trackingFeature = nullptr;
  bool isCached = false;
  UVLFeatureContainerList cachedVariants;

  // Identity.

  /// A new universal object of kind feature holding this container (which must be held by a
  /// shared_ptr).
  UVLObjectPtr asObject();
  /// The stored name, the built-in feature's display name or the feat's name; a fixed error text
  /// when the payload is missing.
  std::string name() const;
  /// The name lower-cased, then trimmed: what equality and hashing compare.
  std::string normalizedName() const;
  /// Leveled features only: the stored level (0 included) or the built-in one.
  std::optional<std::int64_t> level() const;
  /// The stored description, the built-in description or the feat's benefits; empty when missing.
  std::string featureDescription() const;
  /// Stored tags (known names only) or the built-in feature's tags and `hardcodedContent`, then the
  /// tag of the kind; empty without a stored feature or a built-in feature.
  std::vector<UVLTag> tags() const;
  /// The reference document for built-in content; the stored source for home-made content (every
  /// field absent when none is stored); none without the stored feature.
  std::shared_ptr<quorin::VLSource> source() const;
  /// `canon` for built-in content, else the stored source's origin.
  std::optional<quorin::DnDSourceType> sourceType() const;
  /// The action it takes to use the feature: the stored duration, else the built-in one.
  std::optional<quorin::DnDDuration> duration() const;
  /// True for a home-made feature that a stored free-feature effect grants.
  bool isGrantedByFreeFeatureEffect() const;
  /// True for a home-made feature that a stored selection group offers.
  bool isSelectionGroupItem() const;

  // Texts and dependencies.

  /// Built-in: its own text whatever the flags. Home-made: the stored description ("❌ None" when
  /// blank), after "Level N" when asked, then the special effects when asked.
  std::string description(bool includeLevel, bool includeEffects) const;
  /// A heading (name, level) in bold unless `plain`, the description, then one titled section per
  /// kind of special effect when asked; a feat gives its benefits only (a home-made feat nothing).
  std::string descriptionSections(bool includeName, bool includeLevel, bool includeEffects, bool plain) const;
  /// Built-in: its own text. Home-made: "Level : N", the description and the effect sections, as
  /// paragraphs.
  std::string formattedDescription(bool includeLevel, bool includeEffects) const;
  /// The stored spells that a home-made feature's spell effects name, once per naming; none for
  /// built-in features or when there are none.
  std::optional<std::vector<CustomPSpell*>> customSpellsOfEffects() const;
  /// A home-made feature's home-made variants, then the home-made features its free-feature
  /// effects grant; none for built-in features or when there are none.
  std::optional<UVLFeatureContainerList> customSubFeatures();
  /// The content that holds the feature and the content its effects name, each effect-named item
  /// once; a feat has none.
  UVLObjectList connectedObjects() const;
  /// The developer self-test: (passed, report). Built-in features pass; a home-made feature's
  /// effects must be complete and match its expected results, which `requireFixture` demands.
  std::pair<bool, std::string> runTest(bool requireFixture) const;

  // Variants (home-made features only).

  /// The containers of the shared feature list that the stored variant connectors name (by name,
  /// compared lower-cased), in the connectors' name order; kept in `cachedVariants`. Answers
  /// `cachedVariants` while the container is cached and that list is not empty. A connector that
  /// names no feature is skipped; the store is left alone.
  UVLFeatureContainerList variants();

  // Builders. Containers are always new objects; nothing here caches.

  /// Fighting styles, metamagic augments or pact boons: the built-in ones, then the stored ones,
  /// sorted by name.
  static UVLFeatureContainerList allFightingStyles();
  static UVLFeatureContainerList allMetamagicAugments();
  static UVLFeatureContainerList allPactBoons();
  /// Every feat (built-in and stored) as a container, by feat name.
  static UVLFeatureContainerList allFeatContainers();
  /// The same lists from features the caller fetched; the completion runs on a later turn of the
  /// main queue.
  static void mergeFightingStyles(const std::vector<CustomPFeature*>& customFeatures, Completion completion);
  static void mergeMetamagicAugments(const std::vector<CustomPFeature*>& customFeatures,
                                     Completion completion);
  static void mergePactBoons(const std::vector<CustomPFeature*>& customFeatures, Completion completion);
  /// The built-in feats, then the given stored ones, by level then name.
  static void mergeFeats(const std::vector<CustomPFeature*>& customFeatures, Completion completion);
  /// The leveled features of `containers` that have a level, once per name, by level then name.
  static void leveledFeatures(const UVLFeatureContainerList& containers, Completion completion);
  /// For each name in order, the first container whose name equals it exactly.
  static void features(const std::vector<std::string>& names, const UVLFeatureContainerList& containers,
                       Completion completion);
  /// The pact boon whose name equals the trimmed text, compared lower-cased.
  static std::shared_ptr<UVLFeatureContainer> pactBoon(const std::optional<std::string>& named);

  // The list of every feature. Stored features come first in the raw list, so that a stored
  // feature hides a built-in one of the same name. Building it never changes the store.

  /// Stored leveled, no-level, fighting-style, metamagic and pact-boon features, every built-in
  /// feature, then (when asked) every feat.
  static UVLFeatureContainerList collectAllFeatures(bool includeFeats);
  /// The raw list once per name, sorted by name.
  static UVLFeatureContainerList allFeatures(bool includeFeats);
  /// The same list from the shared cache when it holds one of the same kind (with or without
  /// feats), else built afresh and cached; the completion always runs on a later turn of the main
  /// queue.
  static void getAllFeatures(bool includeFeats, Completion completion);
  /// The raw list from features the caller fetched, handed to `completion` at once.
  static void assembleAllFeatures(const std::vector<CustomPFeature*>& leveled,
                                  const std::vector<CustomPFeature*>& noLevel,
                                  const std::vector<CustomPFeature*>& fightingStyles,
                                  const std::vector<CustomPFeature*>& metamagicAugments,
                                  const std::vector<CustomPFeature*>& pactBoons, bool includeFeats,
                                  const std::vector<UVLFeat>& feats, const Completion& completion);
  /// A raw list once per name and sorted, handed to `completion` at once.
  static void cleanFeatureList(const UVLFeatureContainerList& rawList, const Completion& completion);

  // The special effects the feature grants, one list per kind. Only cacheEffects() fills them; the
  // getters below answer a filled list as it is and build an empty one afresh on every call.

  EffectList<quorin::VLSETable> tableEffects;
  EffectList<quorin::VLSEAbilityScore> abilityScoresEffects;
  EffectList<quorin::VLSESkill> skillEffects;
  EffectList<VLSESpells> spellEffects;
  EffectList<quorin::VLSEArmorClass> armorClassEffects;
  EffectList<quorin::VLSECharges> chargeEffects;
  EffectList<quorin::VLSEConcentration> concentrationEffects;
  EffectList<quorin::VLSEDeathSavingThrows> deathSavingThrowEffects;
  EffectList<quorin::VLSESpeed> speedEffects;
  EffectList<quorin::VLSESavingThrow> savingThrowEffects;
  EffectList<VLSESelectionGroup> selectionEffects;
  EffectList<quorin::VLSEEquation> equationEffects;
  EffectList<VLSEPrerequisite> prerequisiteEffects;
  EffectList<VLSELanguage> languageEffects;
  EffectList<VLSEFeatures> freeFeatureEffects;
  EffectList<VLSEEquipmentProficiency> weaponProficiencyEffects;
  EffectList<VLSEEquipmentProficiency> armorProficiencyEffects;
  EffectList<quorin::VLSEHitpoints> hitpointEffects;
  EffectList<VLSEEquipmentProficiency> toolProficiencyEffects;
  EffectList<quorin::VLSEInitiative> initiativeEffects;
  EffectList<quorin::VLSEPassivePerception> passivePerceptionEffects;
  EffectList<quorin::VLSEPassiveInsight> passiveInsightEffects;
  EffectList<quorin::VLSEPassiveInvestigation> passiveInvestigationEffects;
  EffectList<VLSEAttack> toHitEffects;
  EffectList<VLSEAttack> damageEffects;
  EffectList<quorin::VLSESpellAttackBonus> spellAttackBonusEffects;
  EffectList<quorin::VLSEConditions> resistanceEffects;
  EffectList<quorin::VLSESpellSaveDC> spellSaveDCEffects;
  EffectList<VLSEFeatSelection> featSelectionEffects;

  /// Empties the lists that cacheEffects() fills and the cached variants; no longer cached.
  void clearCache();
  /// Clears, then fills 21 of the lists from their getters and caches the variants.
  void cacheEffects();

  // The effects of one kind: the container's own list when it holds any, else built from the
  // stored effects of a home-made feature or the data of a built-in one (sorted by level). Reading
  // changes neither the container nor the store.

  EffectList<VLSESelectionGroup> getSelectionEffects() const;
  EffectList<quorin::VLSESavingThrow> getSavingThrowEffects() const;
  EffectList<quorin::VLSEAbilityScore> getAbilityScoreEffects() const;
  EffectList<quorin::VLSESkill> getSkillEffects() const;
  EffectList<quorin::VLSETable> getTableEffects() const;
  EffectList<quorin::VLSESpeed> getSpeedEffects() const;
  EffectList<quorin::VLSEInitiative> getInitiativeEffects() const;
  EffectList<quorin::VLSEPassivePerception> getPassivePerceptionEffects() const;
  EffectList<quorin::VLSEPassiveInvestigation> getPassiveInvestigationEffects() const;
  EffectList<quorin::VLSEPassiveInsight> getPassiveInsightEffects() const;
  EffectList<quorin::VLSEArmorClass> getArmorClassEffects() const;
  EffectList<quorin::VLSEConditions> getResistanceEffects() const;
  EffectList<quorin::VLSESpellAttackBonus> getSpellAttackBonusEffects() const;
  EffectList<quorin::VLSESpellSaveDC> getSpellSaveDCEffects() const;
  EffectList<VLSEAttack> getToHitEffects() const;
  EffectList<VLSEAttack> getDamageEffects() const;
  EffectList<quorin::VLSEEquation> getEquationEffects() const;
  EffectList<VLSEEquipmentProficiency> getWeaponProficiencyEffects() const;
  EffectList<VLSEEquipmentProficiency> getToolProficiencyEffects() const;
  EffectList<VLSEEquipmentProficiency> getArmorProficiencyEffects() const;
  EffectList<VLSEPrerequisite> getPrerequisiteEffects() const;
  EffectList<VLSEFeatures> getFreeFeatureEffects() const;
  EffectList<VLSELanguage> getLanguageEffects() const;
  EffectList<quorin::VLSEHitpoints> getHitpointEffects() const;
  EffectList<quorin::VLSEConcentration> getConcentrationEffects() const;
  EffectList<quorin::VLSEDeathSavingThrows> getDeathSavingThrowEffects() const;
  EffectList<quorin::VLSECharges> getChargeEffects() const;
  EffectList<VLSESpells> getSpellEffects() const;
  /// Home-made features only: no built-in feature lets the character pick feats this way.
  EffectList<VLSEFeatSelection> getFeatSelectionEffects() const;

  // What a home-made feature's stored effects hold, as counts, creator pages and readable text;
  // a built-in feature has none.

  /// The stored effect records, whether or not they can be read back.
  std::int64_t numberOfEffects() const;
  /// The feature creator's pages that the feature has content for, in page order.
  std::vector<CFPages> effectPages() const;
  /// One titled text per kind of effect present; none without pages.
  std::optional<EffectSections> specialEffectSections() const;
  /// The sections as one text; none without a section.
  std::optional<std::string> specialEffectsText() const;
};

/// Equal names once lower-cased and trimmed.
bool operator==(const UVLFeatureContainer& lhs, const UVLFeatureContainer& rhs);

/// The container of a stored feature, its kind read from the stored type text; none (with a
/// console line) when that text names no kind.
std::shared_ptr<UVLFeatureContainer> convert(CustomPFeature* customFeature);
/// The container of a built-in feature, its kind by the built-in kind rule.
std::shared_ptr<UVLFeatureContainer> convert(std::optional<quorin::DnDFeatures> feature);
/// The container of a feat, kind feat whatever a stored feat's type text says.
std::shared_ptr<UVLFeatureContainer> convert(const UVLFeat& feat);
/// The kind of a built-in feature: its option kind, else leveled from level 1 and no-level below.
quorin::DnDFeatureType builtInFeatureType(quorin::DnDFeatures feature);

/// Content files have no key for a feature's feat selections: an export carries the feature
/// without them. The note an export shows: it names the home-made features among `objects`, or
/// among the content they carry along, whose feat selections stay behind; none when nothing does.
std::optional<std::string> featSelectionsLeftBehind(const UVLObjectList& objects);
/// Whether `object` is a home-made feature whose feat selections an export leaves behind.
bool leavesFeatSelectionsBehind(const UVLObject& object);
/// The note of `featSelectionsLeftBehind` for the features named `names`; none for no names.
std::optional<std::string> featSelectionsLeftBehindBy(const std::vector<std::string>& names);

} // namespace velmora

template <>
struct std::hash<velmora::UVLFeatureContainer> {
  std::size_t operator()(const velmora::UVLFeatureContainer& container) const {
    return std::hash<std::string>{}(container.normalizedName());
  }
};
