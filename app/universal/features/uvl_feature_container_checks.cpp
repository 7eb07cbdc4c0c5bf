// The developer self-test of one feature: every special effect of a home-made feature checked for
// completeness, and its source and number of stored effects compared with the expected results.

#include "app/universal/features/uvl_feature_container.h"

#include "app/universal/effects/vlse_attack.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/effects/vlse_features.h"
#include "app/universal/effects/vlse_language.h"
#include "app/universal/effects/vlse_selection_group.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/features/feature_test_case.h"
#include "framework/effects/vlse_ability_score.h"
#include "framework/effects/vlse_armor_class.h"
#include "framework/effects/vlse_conditions.h"
#include "framework/effects/vlse_equation.h"
#include "framework/effects/vlse_saving_throw.h"
#include "framework/effects/vlse_skill.h"
#include "framework/effects/vlse_speed.h"
#include "framework/support/text_helpers.h"

#include <functional>

namespace velmora {

using quorin::DnDSpecialEffectType;
using quorin::VLSEValidity;

namespace {

const char* const kContainerChecksLineBreak = "\r\n";

// Builds a failed result with a message; a passing one is written as {true, std::nullopt}.
VLSEValidity invalid(std::string message) {
  return {false, std::move(message)};
}

/// The messages of the effects that `check` finds incomplete, in list order.
template <typename Effect, typename Check>
std::vector<std::string> failures(const EffectList<Effect>& effects, Check check) {
  // A failure enters the report through its message, so an invalid result without a message adds
  // no line. Entries are dereferenced unchecked, so the list must not hold null.
  std::vector<std::string> messages;
  for (const auto& effect : effects) {
    const VLSEValidity validity = check(*effect);
    if (!validity.first && validity.second) messages.push_back(*validity.second);
  }
  return messages;
}

// The order of the checks decides which message an effect with several gaps gets, because the
// first failure returns. A custom choice with a count of 0 and no spells reports "No spells
// selected", not the zero count.
VLSEValidity checkSpells(const VLSESpells& effect) {
  if (effect.type == DnDSpecialEffectType::select) {
    // Must come first, since the checks below dereference the count.
    if (!effect.i1) return invalid("❌ Number of spell choices is nil");
    if (effect.isCustom && effect.customSpells.empty()) return invalid("❌ No spells selected");
    // The size is cast to a signed type so that a negative count compares as a negative number.
    // Unsigned, -1 would become a huge value and bring up this message instead of the one below.
    // With 2 spells and a count of 3, 2 < 3 holds and the effect fails here.
    if (effect.isCustom && static_cast<std::int64_t>(effect.customSpells.size()) < *effect.i1)
      return invalid("❌ Number of spell choices is greater than the number of selected spells");
    // Catches negative counts too, with the same wording as for 0. Choices that aren't custom
    // reach this line without a look at their spell list.
    if (*effect.i1 <= 0) return invalid("❌ Number of spell choices is 0");
    return {true, std::nullopt};
  }
  // An expanded list has no number of choices to check; it needs at least one spell.
  if (effect.type == DnDSpecialEffectType::expandedSpellList) {
    if (effect.customSpells.empty()) return invalid("❌ No spells selected");
    return {true, std::nullopt};
  }
  // Reached when the type is missing and also when it is any type other than the two above.
  return invalid("❌ No special effect type");
}

// Turns the effect's own isValid into a plain function that failures can take as its check.
// Effects whose rules live in this self-test use checkSpells or a lambda instead.
template <typename Effect>
VLSEValidity checkIsValid(const Effect& effect) {
  return effect.isValid();
}

// One section of the report. The header follows the feature's name directly, so it begins with a
// space, and it ends with the line break that puts the messages on their own lines.
struct CheckGroup {
  const char* header;
  std::function<std::vector<std::string>(const UVLFeatureContainer&)> messages;
};

// Built on the first call and then reused. The order of the entries is the order of the sections
// in the report, and the tests compare whole reports, so moving an entry changes the expected
// text.
const std::vector<CheckGroup>& checkGroups() {
  using C = UVLFeatureContainer;
  static const std::vector<CheckGroup> groups{
      {" spell special effect notValid:\r\n",
       [](const C& c) { return failures(c.getSpellEffects(), checkSpells); }},
      {" speed special effect notValid:\r\n",
       [](const C& c) { return failures(c.getSpeedEffects(), checkIsValid<quorin::VLSESpeed>); }},
      {" damage special effect notValid:\r\n",
       [](const C& c) { return failures(c.getDamageEffects(), checkIsValid<VLSEAttack>); }},
      {" skills special effect notValid:\r\n",
       [](const C& c) { return failures(c.getSkillEffects(), checkIsValid<quorin::VLSESkill>); }},
      {" to hit special effect notValid:\r\n",
       [](const C& c) { return failures(c.getToHitEffects(), checkIsValid<VLSEAttack>); }},
      {" equation special effect notValid:\r\n",
       [](const C& c) { return failures(c.getEquationEffects(), checkIsValid<quorin::VLSEEquation>); }},
      {" ability score special effect notValid:\r\n",
       [](const C& c) {
         return failures(c.getAbilityScoreEffects(), checkIsValid<quorin::VLSEAbilityScore>);
       }},
      {" armor class special effect notValid:\r\n",
       [](const C& c) { return failures(c.getArmorClassEffects(), checkIsValid<quorin::VLSEArmorClass>); }},
      {" armor proficiencies special effect notValid:\r\n",
       [](const C& c) {
         // Armor, tool and weapon proficiencies share one effect type and one check. What
         // separates the three groups is the getter, which selects the list.
         return failures(c.getArmorProficiencyEffects(), checkIsValid<VLSEEquipmentProficiency>);
       }},
      {" resistance/conditions special effect notValid:\r\n",
       [](const C& c) { return failures(c.getResistanceEffects(), checkIsValid<quorin::VLSEConditions>); }},
      {" languages special effect notValid:\r\n",
       [](const C& c) {
         // An effect without any language fails, whatever its other fields hold.
         return failures(c.getLanguageEffects(), [](const VLSELanguage& effect) -> VLSEValidity {
           if (effect.languages.empty()) return invalid("❌ Please select some languages.");
           return {true, std::nullopt};
         });
       }},
      {" saving throws special effect notValid:\r\n",
       [](const C& c) { return failures(c.getSavingThrowEffects(), checkIsValid<quorin::VLSESavingThrow>); }},
      {" selections special effect notValid:\r\n",
       [](const C& c) {
         // The message carries the raw type, which tells apart several selection effects in the
         // same section.
         return failures(c.getSelectionEffects(), [](const VLSESelectionGroup& effect) -> VLSEValidity {
           if (!effect.hasEnoughOptions())
             return invalid("Invalid selection (" + effect.type.rawValue() + ")");
           return {true, std::nullopt};
         });
       }},
      {" tool proficiencies special effect notValid:\r\n",
       [](const C& c) {
         return failures(c.getToolProficiencyEffects(), checkIsValid<VLSEEquipmentProficiency>);
       }},
      {" weapon proficiencies special effect notValid:\r\n",
       [](const C& c) {
         return failures(c.getWeaponProficiencyEffects(), checkIsValid<VLSEEquipmentProficiency>);
       }},
      {" feature special effect notValid:\r\n",
       [](const C& c) {
         // Looks at whether a feature is set, not at whether that feature passes a self-test of
         // its own.
         return failures(c.getFreeFeatureEffects(), [](const VLSEFeatures& effect) -> VLSEValidity {
           if (!effect.feature) return invalid("No feature selected");
           return {true, std::nullopt};
         });
       }},
  };
  return groups;
}

} // namespace

// Returns whether the feature passed, with a text ready to show. Built-in features pass before any
// effect or fixture is looked at. For home-made ones, incomplete effects are gathered first, then
// the source and the effect count are compared if a fixture has the feature's name.
std::pair<bool, std::string> UVLFeatureContainer::runTest(bool requireFixture) const {
  const std::string featureName = name();
  const std::string pass = "✅ " + featureName + " Pass";
  if (!isCustom) return {true, pass};

  std::vector<std::string> errors;
  for (const CheckGroup& group : checkGroups()) {
    // An empty result means the group has nothing to report, so its header is left out as well.
    const std::vector<std::string> messages = group.messages(*this);
    if (!messages.empty())
      errors.push_back(featureName + group.header + quorin::joinedText(messages, kContainerChecksLineBreak));
  }

  const std::optional<FeatureTestCase> fixture = FeatureTestCase::matching(featureName);
  // Leaves at once with this single message, so incomplete effects already gathered in errors
  // don't appear. With requireFixture false, the same feature goes on and reports them.
  if (!fixture && requireFixture) return {false, "❌ No test for " + featureName + " (" + type.proper() + ")"};
  if (fixture) {
    const auto [expectedSource, expectedCount] = fixture->expectedTestData();
    const std::optional<quorin::DnDSourceType> actualSource = sourceType();
    // A missing source counts as a mismatch and is shown as "ERR". The check for presence must
    // stay first, because the comparison dereferences the value.
    if (!actualSource || actualSource->rawValue() != expectedSource.rawValue())
      errors.push_back(featureName + " source mismatch: test " + expectedSource.proper() + " vs actual " +
                       (actualSource ? actualSource->proper() : "ERR"));
    // The count is compared separately from the source, so one feature can report both. "Tough"
    // with the wrong source and no effects gets a source line and "test 2 vs actual 0".
    const std::int64_t actualCount = numberOfEffects();
    if (actualCount != expectedCount)
      errors.push_back(featureName + " special effect count mismatch: test " + std::to_string(expectedCount) +
                       " vs actual " + std::to_string(actualCount));
  }
  if (errors.empty()) return {true, pass};
  // Each failed group is one entry of errors, possibly with several lines in it. There is no space
  // after the cross here, unlike in the message for a missing fixture, and the tests rely on that
  // exact text.
  return {false, "❌" + featureName + " Fail\r\n" + quorin::joinedText(errors, kContainerChecksLineBreak)};
}

} // namespace velmora
