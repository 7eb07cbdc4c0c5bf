#pragma once

// The rules glossary: one entry per topic of the open rules, with its display name and rules text.

#include "framework/rules/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDRules : public CaseTable<DnDRules> {
public:
  // The order is the order of the glossary and of the search in `getRuleFrom`. Three keys keep
  // their historic spelling (encumberance, practicingAProfesssion, planesOfExistance): they are
  // the raw values and the display names follow them.
  enum Case : std::uint8_t {
    // Advancement and multiclassing
    levelUp,
    multiclassing,
    multiclassingPrerequisites,
    experiencePoints,
    hitDice,
    hitpoints,
    proficiencyBonus,
    multiclassingEquipmentProficiencies,
    multiclassingSpellcaster,
    // Inspiration
    inspiration,
    gainingInspiration,
    usingInspiration,
    // Money, selling and armor
    currencyExchangeRates,
    sellingTreasure,
    sellingArmorAndWeapons,
    sellingMagicItems,
    sellingGemsJewelryArt,
    sellingTradeGoods,
    donningDoffingArmor,
    // Weapons
    weaponProperties,
    ammunition,
    finesse,
    heavy,
    light,
    loading,
    range,
    reach,
    special,
    thrown,
    twoHanded,
    versatile,
    improvisedWeapons,
    silveredWeapons,
    // Expenses
    lifestyleExpenses,
    foodDrinkLodging,
    services,
    spellcastingServices,
    // Ability scores
    abilityScoresAndModifiers,
    advantageDisadvantage,
    abilityChecks,
    contest,
    passiveChecks,
    assistedCheck,
    groupCheck,
    strength,
    carryingCapacity,
    pushDragLift,
    sizeStrength,
    encumberance,
    dexterity,
    hiding,
    constitution,
    intelligence,
    wisdom,
    charisma,
    savingThrows,
    // Adventuring
    time,
    speed,
    travelSpeed,
    forcedMarch,
    mountsVehicles,
    difficultTerrain,
    climbingSwimmingCrawling,
    jumping,
    longJump,
    highJump,
    falling,
    suffocating,
    visionLighting,
    blindsight,
    darkvision,
    truesight,
    foodWater,
    food,
    water,
    interactingWithObjects,
    // Resting and downtime
    shortRest,
    longRest,
    downtimeActivities,
    crafting,
    practicingAProfesssion,
    recuperating,
    researching,
    training,
    // Combat
    surprise,
    initiative,
    bonusActions,
    prone,
    flying,
    creatureSize,
    squeezingIntoSmallSpaces,
    actionsInCombat,
    dash,
    disengage,
    dodge,
    help,
    ready,
    makingAnAttack,
    attackRolls,
    meleeAttacks,
    rangedAttacks,
    opportunityAttack,
    twoWeaponFighting,
    grappling,
    shoving,
    cover,
    criticalHits,
    damageResistanceVulnerability,
    instantDeath,
    unconscious,
    deathSavingThrows,
    stabilizingACreature,
    knockingOutACreature,
    temporaryHitpoints,
    mountedCombat,
    underwaterCombat,
    // Spellcasting
    spellRitual,
    cantrip,
    spellSlots,
    knownPreparedSpells,
    spellcastingInArmor,
    castingSpellAtHigherLevel,
    spellcastingComponents,
    spellcastingConcentration,
    // Magic items
    attunement,
    pairedMagicalItems,
    commandWord,
    // Conditions
    conditions,
    blinded,
    charmed,
    deafened,
    exhaustion,
    frightened,
    incapacitated,
    invisible,
    paralyzed,
    petrified,
    poisoned,
    restrained,
    stunned,
    // The planes
    planesOfExistance,
  };

  constexpr DnDRules(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  friend constexpr bool operator==(DnDRules, DnDRules) = default;

  /// Display name: the readable key ("Level Up"), "Advantage/Disadvantage" for that entry.
  std::string proper() const;
  /// The rules text: plain text, "\r\n" between lines of a block, "\r\n\r\n" between paragraphs.
  std::string content() const;
  /// The lower-cased words of a display name with blanks; otherwise the display name itself.
  std::vector<std::string> keywords() const;

  struct actions {
    /// Display names of all entries, ascending in plain code-point order.
    std::vector<std::string> names() const;
    /// The first entry (declaration order) whose key or display name equals the text ignoring
    /// letter case; nothing is trimmed.
    std::optional<DnDRules> getRuleFrom(const std::optional<std::string>& string) const;
  };

  struct constants {
    /// The 141 entries in declaration order.
    static const std::vector<DnDRules>& all();
  };

private:
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

} // namespace quorin
