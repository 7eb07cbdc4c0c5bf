#pragma once

// The built-in content tags that built-in and home-made content carries for grouping and filtering.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDTags {
public:
  // Stored by raw value; the order is the order of the tag lists.
  enum Case : std::uint8_t {
    edition2024,
    classBarbarian,
    classBard,
    classCleric,
    classDruid,
    classFighter,
    classMonk,
    classPaladin,
    classRanger,
    classRogue,
    classSorcerer,
    classWarlock,
    classWizard,
    featOrigin,
    featGeneral,
    featEpicBoon,
    sizeTiny,
    sizeSmall,
    sizeMedium,
    sizeLarge,
    sizeHuge,
    sizeGargantuan,
    abilityBonusStrength,
    abilityBonusDexterity,
    abilityBonusConstitution,
    abilityBonusWisdom,
    abilityBonusIntelligence,
    abilityBonusCharisma,
    abilityBonusAny,
    darkvision,
    hardcodedContent,
    typeClass,
    typeSubclass,
    typeRaceSpecies,
    typeSubrace,
    typeBackground,
    typeWeapon,
    typeArmor,
    typeItem,
    typeMagicItem,
    typeSpell,
    typeEldritchInvocation,
    typeSelectionGroup,
    typeFeat,
    typeFeature,
    typeFightingStyle,
    typePactBoon,
    typeMetamagicAugment,
    typeLanguage,
    typeDeity,
    typeMonster,
  };

  constexpr DnDTags(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  std::string rawValue() const;
  static std::optional<DnDTags> fromRawValue(std::string_view raw);
  static const std::vector<DnDTags>& allCases();
  friend constexpr bool operator==(DnDTags, DnDTags) = default;

  /// The name shown in tag lists, such as "Class: Wizard".
  std::string proper() const;

  struct actions {
    /// The first tag whose display name matches `text` loosely (case, apostrophes and surrounding
    /// blanks ignored).
    std::optional<DnDTags> getTagFrom(const std::optional<std::string>& text) const;
  };

private:
  Case value_;
};

} // namespace quorin
