#include "framework/rules/dnd_tags.h"

#include "framework/rules/case_table.h"

#include "framework/support/match_rule.h"

#include <array>

namespace quorin {

namespace {

struct TagRow {
  std::string_view raw;
  std::string_view proper;
};

constexpr std::array<TagRow, 51> kRows{{
    {"edition2024", "2024 Edition"},
    {"classBarbarian", "Class: Barbarian"},
    {"classBard", "Class: Bard"},
    {"classCleric", "Class: Cleric"},
    {"classDruid", "Class: Druid"},
    {"classFighter", "Class: Fighter"},
    {"classMonk", "Class: Monk"},
    {"classPaladin", "Class: Paladin"},
    {"classRanger", "Class: Ranger"},
    {"classRogue", "Class: Rogue"},
    {"classSorcerer", "Class: Sorcerer"},
    {"classWarlock", "Class: Warlock"},
    {"classWizard", "Class: Wizard"},
    {"featOrigin", "Feat: Origin"},
    {"featGeneral", "Feat: General"},
    {"featEpicBoon", "Feat: Epic Boon"},
    {"sizeTiny", "Size: Tiny"},
    {"sizeSmall", "Size: Small"},
    {"sizeMedium", "Size: Medium"},
    {"sizeLarge", "Size: Large"},
    {"sizeHuge", "Size: Huge"},
    {"sizeGargantuan", "Size: Gargantuan"},
    {"abilityBonusStrength", "Ability Bonus: Strength"},
    {"abilityBonusDexterity", "Ability Bonus: Dexterity"},
    {"abilityBonusConstitution", "Ability Bonus: Constitution"},
    {"abilityBonusWisdom", "Ability Bonus: Wisdom"},
    {"abilityBonusIntelligence", "Ability Bonus: Intelligence"},
    {"abilityBonusCharisma", "Ability Bonus: Charisma"},
    {"abilityBonusAny", "Ability Bonus: Any"},
    {"darkvision", "Darkvision"},
    {"hardcodedContent", "Hardcoded Content"},
    {"typeClass", "Type: Class"},
    {"typeSubclass", "Type: Subclass"},
    {"typeRaceSpecies", "Type: Race/Species"},
    {"typeSubrace", "Type: Subrace"},
    {"typeBackground", "Type: Background"},
    {"typeWeapon", "Type: Weapon"},
    {"typeArmor", "Type: Armor"},
    {"typeItem", "Type: Item"},
    {"typeMagicItem", "Type: Magic Item"},
    {"typeSpell", "Type: Spell"},
    {"typeEldritchInvocation", "Type: Eldritch Invocation"},
    {"typeSelectionGroup", "Type: Selection Group"},
    {"typeFeat", "Type: Feat"},
    {"typeFeature", "Type: Feature"},
    {"typeFightingStyle", "Type: Fighting Style"},
    {"typePactBoon", "Type: Pact Boon"},
    {"typeMetamagicAugment", "Type: Metamagic Augment"},
    {"typeLanguage", "Type: Language"},
    {"typeDeity", "Type: Deity"},
    {"typeMonster", "Type: Monster"},
}};

static_assert(kRows.size() == DnDTags::typeMonster + 1, "one row per tag");

const TagRow& rowOf(DnDTags tag) {
  return kRows[tag.value()];
}

} // namespace

std::string DnDTags::rawValue() const {
  return std::string(rowOf(*this).raw);
}

std::optional<DnDTags> DnDTags::fromRawValue(std::string_view raw) {
  return caseWithRawValue<DnDTags>(raw);
}

const std::vector<DnDTags>& DnDTags::allCases() {
  static const std::vector<DnDTags> cases = casesInDeclarationOrder<DnDTags>(kRows.size());
  return cases;
}

std::string DnDTags::proper() const {
  return std::string(rowOf(*this).proper);
}

std::optional<DnDTags> DnDTags::actions::getTagFrom(const std::optional<std::string>& text) const {
  return firstMatch(allCases(), text, MatchRule::loose, [](DnDTags tag) { return tag.proper(); });
}

} // namespace quorin
