#pragma once

// The built-in features: those of the classes and subclasses, racial and subracial traits, the
// background feature, magic-item properties, the grant features (languages, tools, a deity, a
// feat), the fighting styles, pact boons and metamagic options. Stores and content files keep a
// case by its raw value. The cases and their order come from tools/catalogues/dnd_features.txt.
// Raw values are the case names, misspellings included ("fiendishReilience").

#include "framework/data/classes/dnd_feature_type.h"
#include "framework/support/case_table.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/color.h"

namespace quorin {

class DnDDuration;
class DnDTags;
class FeatureParent;
class VLSEAbilityScore;
class VLSEArmorClass;
class VLSEAttackSTD;
class VLSECharges;
class VLSEConditions;
class VLSEEquation;
class VLSEEquipmentProficiencySTD;
class VLSEHitpoints;
class VLSEInitiative;
class VLSELanguageSTD;
class VLSESavingThrow;
class VLSESelectionSTD;
class VLSESkill;
class VLSESpeed;
class VLSESpellsSTD;
class VLSETable;
class VLSource;
class VLSpellOption;

class DnDFeatures : public CaseTable<DnDFeatures> {
public:
  // An include inside the class makes clang-format misread the accessor below.
  // clang-format off
  enum Case : std::uint16_t {
#include "framework/data/classes/dnd_features_cases.inc"
  };

  constexpr DnDFeatures(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }
  // clang-format on

  friend constexpr bool operator==(DnDFeatures, DnDFeatures) = default;

  /// Display name: the words of the raw value ("Tongue Of The Sun And Moon"), or a fixed text
  /// ("Hunter's Prey", "Mystic Arcanum (6th)", "Pact of The Blade").
  std::string proper() const;
  /// The class or character level at which the feature is gained; none for features without one.
  std::optional<std::int64_t> level() const;
  /// The owners of the feature in catalogue order; empty for options and grants that nothing owns
  /// (include feature_parent.h to use the result).
  std::vector<FeatureParent> parents() const;
  /// Built-in features name no source.
  std::shared_ptr<VLSource> source() const;

  /// The rules text; an item's property takes its magic item's text. Lines end in CR LF.
  std::string description() const;
  /// "Rage - Level 1", CR LF, then the description; no level part for a feature without one.
  std::string readable() const;
  /// The words of the display name, lower-cased; a one-word name stays as it is ("Rage").
  std::vector<std::string> keywords() const;
  /// The darkvision tag for the seven darkvision traits; empty otherwise.
  std::vector<DnDTags> tags() const;

  /// Leveled or no-level by whether the feature has a level, or its option kind; never a feat.
  DnDFeatureType featureType() const;
  /// The option kind of a fighting style, pact boon or metamagic option; none otherwise.
  std::optional<DnDFeatureType> specialType() const;
  /// The colour of `specialType`, a new value on each call; none without one.
  std::optional<platform::graphics::Color> specialColor() const;
  /// The action it takes to use the feature; none for most.
  std::optional<DnDDuration> duration() const;
  /// True for the features a player switches on and off (rage, fast movement, defense).
  bool toggleable() const;
  /// True for the features that keep a free text (wild shape, the spellbook).
  bool textbox() const;

  // The special effects the feature grants, each kind in its own list. Every call builds new
  // records; a feature without effects of a kind gives none, never an empty list. A value that
  // grows with level is one complete record per step, in ascending level order.
  template <typename Effect>
  using Effects = std::optional<std::vector<std::shared_ptr<Effect>>>;
  Effects<VLSESavingThrow> savingThrowOptions() const;
  Effects<VLSEInitiative> initiativeOptions() const;
  Effects<VLSEAbilityScore> abilityScoreOptions() const;
  Effects<VLSESkill> skillOptions() const;
  Effects<VLSEConditions> resistanceOptions() const;
  Effects<VLSELanguageSTD> languageOptions() const;
  Effects<VLSESpeed> speedOptions() const;
  Effects<VLSEHitpoints> hitpointOptions() const;
  /// The base armour class without armour; the container puts `armorClassBonusOptions` behind it.
  Effects<VLSEArmorClass> unarmoredOptions() const;
  Effects<VLSEArmorClass> armorClassBonusOptions() const;
  Effects<VLSEEquipmentProficiencySTD> weaponProficiencyOptions() const;
  Effects<VLSEEquipmentProficiencySTD> armorProficiencyOptions() const;
  Effects<VLSEAttackSTD> damageOptions() const;
  Effects<VLSEAttackSTD> toHitOptions() const;
  /// Limited uses: how many, from which level, and when they come back.
  Effects<VLSECharges> chargeOptions() const;
  /// Named formulas: damage dice, a save DC, an armour-class formula, a die to roll.
  Effects<VLSEEquation> equationOptions() const;
  /// The choices granted (a fighting style, tools, languages, invocations …), in the order offered.
  Effects<VLSESelectionSTD> selectionOptions() const;
  /// Reference and roll tables, each with its header row first.
  Effects<VLSETable> tableOptions() const;
  /// Spells granted outright, spell lists to choose from and expanded spell lists.
  Effects<VLSESpellsSTD> spellEffects() const;
  /// `spellEffects()` as spell choices: explicit lists become free spells (or a pick from the list
  /// when fewer are taken than listed), choices by class list keep their classes and spell levels,
  /// expanded lists drop out. Sorted by level, a missing level first.
  std::optional<std::vector<std::shared_ptr<VLSpellOption>>> spellOptions() const;

  struct actions {
    /// The features whose owners include one with the owner's display name (compared lower-cased),
    /// in catalogue order.
    std::vector<DnDFeatures> getFeaturesFor(const FeatureParent& parent) const;
    /// Without a level: the owner's features by display name. With one: those without a level or
    /// of at most that level, ordered by level where both have one and by name otherwise.
    std::vector<DnDFeatures> getFeaturesFor(const FeatureParent& parent,
                                            std::optional<std::int64_t> atLevel) const;
    /// The readable blocks of the features in list order, two CR LF between neighbours.
    std::string getReadableStringFor(const std::vector<DnDFeatures>& features) const;
    /// The first case, in catalogue order, whose display name or raw value equals the text once
    /// both are lower-cased (nothing trimmed). The older spelling "channelDivinityPerserveLife"
    /// (or "Channel Divinity Perserve Life") still reads as `channelDivinityPreserveLife`.
    std::optional<DnDFeatures> getFeatureFrom(const std::optional<std::string>& string) const;
    /// The same match over `constants::fightingStyles()` only.
    std::optional<DnDFeatures> getFightingStyleFrom(const std::optional<std::string>& string) const;
    /// The same match over `constants::pactBoons()` only.
    std::optional<DnDFeatures> getPactBoonFrom(const std::optional<std::string>& string) const;
    /// Over `constants::metamagicAugments()`, comparing the display name only.
    std::optional<DnDFeatures> getMetamagicAugmentFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    static const std::vector<DnDFeatures>& fightingStyles();
    static const std::vector<DnDFeatures>& metamagicAugments();
    static const std::vector<DnDFeatures>& pactBoons();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
