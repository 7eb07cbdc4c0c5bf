// How finished effects join the feature being made: new ones appended after their kind's checks,
// edited ones put back in their own place, refusals that leave every list as it was, positions
// that are no longer in the list, and the rules of granted features and prerequisites.

#include "app/creators/feature/feature_effect_intake.h"

#include "app/store/velmora_model.h"
#include "app/universal/features/testing/feature_cache_fixture.h"
#include "app/writers/feature_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Kind = quorin::DnDSpecialEffectType;
using FeaturePage = CFPages;

// The level is the only thing the tests vary, and it is what makes two charges effects clash.
std::shared_ptr<quorin::VLSECharges> charges(std::optional<std::int64_t> level) {
  return std::make_shared<quorin::VLSECharges>(level);
}

std::shared_ptr<VLSEEquipmentProficiency> proficiency(Kind type,
                                                      std::optional<std::int64_t> level = std::nullopt) {
  return std::make_shared<VLSEEquipmentProficiency>(type, level);
}

// Leaves out position and parent, so the call appends and no feature can count as granting itself.
FeatureIntake takeNew(FeatureCreationValues& values, FeaturePage kind, const SpecialEffectModel& effect) {
  return takeFeatureEffect(values, {kind, std::nullopt, nullptr}, effect);
}

TEST(FeatureEffectIntake, NewEffectsJoinTheirListOrAreRefusedWithTheirKindsText) {
  FeatureCreationValues values;
  EXPECT_TRUE(takeNew(values, FeaturePage::charges, charges(3)).accepted);
  // Charges without a level are turned down by the class's own validity answer, which also
  // supplies the message.
  const FeatureIntake refused = takeNew(values, FeaturePage::charges, charges(std::nullopt));
  EXPECT_FALSE(refused.accepted);
  EXPECT_EQ(refused.title, "Error");
  EXPECT_TRUE(refused.message.has_value());
  EXPECT_FALSE(refused.changedPage.has_value()) << "a refused new effect redraws nothing";
  // Still the one effect of level 3; the refused one was never added.
  EXPECT_EQ(values.effects.charges.size(), 1u);

  // To-hit and damage share a class: the kind decides the list; languages are never checked.
  EXPECT_TRUE(takeNew(values, FeaturePage::damage, VLSEAttack::damage(2)).accepted);
  // Both attacks have the same value and class, so only the kind passed in can separate them.
  EXPECT_TRUE(takeNew(values, FeaturePage::toHit, VLSEAttack::toHit(2)).accepted);
  EXPECT_TRUE(takeNew(values, FeaturePage::languages, std::make_shared<VLSELanguage>()).accepted);
  // A second, identical language is accepted because no check stands in its way.
  EXPECT_TRUE(takeNew(values, FeaturePage::languages, std::make_shared<VLSELanguage>()).accepted);
  EXPECT_EQ(values.effects.damage.size(), 1u);
  EXPECT_EQ(values.effects.toHit.size(), 1u);
  EXPECT_EQ(values.effects.languages.size(), 2u);

  // Feat selections have a list of their own.
  EXPECT_TRUE(takeNew(values, FeaturePage::featSelection,
                      std::make_shared<VLSEFeatSelection>(std::nullopt, 1, std::vector<UVLFeat>{}, true))
                  .accepted);
  EXPECT_EQ(values.effects.featSelections.size(), 1u);
}

TEST(FeatureEffectIntake, AnEditReplacesItsOwnRowAndARefusedEditKeepsTheOldOne) {
  FeatureCreationValues values;
  for (const std::int64_t level : {1, 2, 3})
    ASSERT_TRUE(takeNew(values, FeaturePage::charges, charges(level)).accepted);
  // The pointers are kept so that the later comparison shows the very same objects surviving, not
  // just equal levels.
  const auto first = values.effects.charges[0];
  const auto third = values.effects.charges[2];

  // Saved unchanged, the edited effect is only compared with the others.
  const auto same = charges(2);
  // The replacement is a new object with the level of the row it replaces. Comparing it with that
  // row would refuse it, so acceptance shows the old row was taken out first.
  const FeatureIntake edited = takeFeatureEffect(values, {FeaturePage::charges, 1, nullptr}, same);
  EXPECT_TRUE(edited.accepted);
  EXPECT_EQ(edited.changedPage, FeaturePage::charges);
  ASSERT_EQ(values.effects.charges.size(), 3u);
  // Compares pointers: the stored effect is the object passed in.
  EXPECT_EQ(values.effects.charges[1], same);

  // Moved onto the level of another effect, it is refused and the old one stays in its place.
  const FeatureIntake clash = takeFeatureEffect(values, {FeaturePage::charges, 1, nullptr}, charges(3));
  // The list holds levels 1, 2, 3. Row 1 is taken out, leaving 1 and 3; the new level 3 clashes
  // with the last, and the old effect returns to row 1.
  EXPECT_FALSE(clash.accepted);
  // Unlike a refused new effect, a refused edit names its page, since the row was taken out and
  // put back.
  EXPECT_EQ(clash.changedPage, FeaturePage::charges);
  EXPECT_EQ(values.effects.charges, (SharedEffects<quorin::VLSECharges>{first, same, third}));
}

TEST(FeatureEffectIntake, APositionNoLongerInTheListIsRefusedAndChangesNothing) {
  FeatureCreationValues values;
  ASSERT_TRUE(takeNew(values, FeaturePage::charges, charges(1)).accepted);
  // Position 1 is the first one past the end of a one-entry list, the edge of the range test; 7
  // lies well beyond it.
  for (const std::size_t stale : {std::size_t{1}, std::size_t{7}}) {
    const FeatureIntake refused =
        takeFeatureEffect(values, {FeaturePage::charges, stale, nullptr}, charges(2));
    // Level 2 would be free, so the position alone causes the refusal.
    EXPECT_FALSE(refused.accepted);
    EXPECT_TRUE(refused.message.has_value());
    EXPECT_EQ(values.effects.charges.size(), 1u);
  }
  // Proficiencies take their own route before the shared routine, so the range test is tried
  // through that route as well.
  const FeatureIntake proficiencies =
      takeFeatureEffect(values, {FeaturePage::weaponProficiency, 0, nullptr}, proficiency(Kind::weapon));
  EXPECT_FALSE(proficiencies.accepted) << "an empty list has no row 0";
  EXPECT_TRUE(values.effects.weaponProficiencies.empty());
}

TEST(FeatureEffectIntake, EquipmentProficienciesGoByTypeAndAnEditReplacesItsOwnRow) {
  FeatureCreationValues values;
  ASSERT_TRUE(takeNew(values, FeaturePage::weaponProficiency, proficiency(Kind::weapon, 1)).accepted);
  // The target still says weapon, yet the effect must land in the armor list because its type
  // decides.
  ASSERT_TRUE(takeNew(values, FeaturePage::weaponProficiency, proficiency(Kind::armor, 1)).accepted);
  ASSERT_TRUE(takeNew(values, FeaturePage::weaponProficiency, proficiency(Kind::weapon, 2)).accepted);
  ASSERT_TRUE(takeNew(values, FeaturePage::weaponProficiency, proficiency(Kind::tool)).accepted);
  // Levels 1 and 2 of the same type are both kept, as proficiencies are not checked for
  // duplicates.
  EXPECT_EQ(values.effects.weaponProficiencies.size(), 2u);
  EXPECT_EQ(values.effects.armorProficiencies.size(), 1u);
  EXPECT_EQ(values.effects.toolProficiencies.size(), 1u);

  const auto kept = values.effects.weaponProficiencies[0];
  const auto edited = proficiency(Kind::weapon, 5);
  // Row 1 counts within the weapon list alone: it is the weapon proficiency of level 2, although
  // an armor one was added between the two.
  const FeatureIntake taken = takeFeatureEffect(values, {FeaturePage::weaponProficiency, 1, nullptr}, edited);
  EXPECT_TRUE(taken.accepted);
  EXPECT_EQ(taken.changedPage, FeaturePage::weaponProficiency);
  // The neighbour keeps its place and its object, and only the edited row changes.
  EXPECT_EQ(values.effects.weaponProficiencies, (SharedEffects<VLSEEquipmentProficiency>{kept, edited}));
  EXPECT_EQ(values.effects.armorProficiencies.size(), 1u);

  // Of no equipment type: a new one is dropped without a word, an edit is refused.
  const FeatureIntake dropped = takeNew(values, FeaturePage::weaponProficiency, proficiency(Kind::flatBonus));
  // Not accepted, no message and no page: the caller gets nothing to show or redraw.
  EXPECT_FALSE(dropped.accepted);
  EXPECT_FALSE(dropped.message.has_value());
  EXPECT_FALSE(dropped.changedPage.has_value());
  // The armor list does have a row 0, so the refusal comes from the type and not from the
  // position.
  const FeatureIntake refused =
      takeFeatureEffect(values, {FeaturePage::armorProficiency, 0, nullptr}, proficiency(Kind::flatBonus));
  EXPECT_FALSE(refused.accepted);
  EXPECT_EQ(values.effects.armorProficiencies.size(), 1u);
}

// Each case adds two prerequisites in turn and looks at what happens to the second.
TEST(FeatureEffectIntake, PrerequisitesRefuseASecondOfTheirTypeAndTheTwoUnarmoredKinds) {
  struct Case {
    Kind first;
    Kind second;
    // Empty when the second prerequisite is expected to join the first.
    std::optional<std::string> refusal;
  };
  // Both orders of the unarmored pair are listed because each has its own wording. The texts are
  // compared whole; adjacent literals join into one string, so where they are split has no effect.
  const std::vector<Case> cases = {
      {Kind::unarmored, Kind::unarmoredBesidesShield,
       "You already have the completely Unarmored special effect. You cannot have the unarmored and "
       "unarmored "
       "besides shield special effect at the same time."},
      {Kind::unarmoredBesidesShield, Kind::unarmored,
       "You already have the Unarmored besides shield special effect. You cannot have the unarmored and "
       "unarmored besides shield special effect at the same time."},
      {Kind::unarmed, Kind::unarmed,
       "You already have this prerequisite type. Please edit the one you already have."},
      {Kind::unarmed, Kind::unarmored, std::nullopt},
  };
  for (const Case& testCase : cases) {
    // Names the second type in a failure message, since all cases share the same assertions.
    SCOPED_TRACE(testCase.second.proper());
    // Fresh values for each case, or prerequisites from an earlier one would cause conflicts.
    FeatureCreationValues values;
    ASSERT_TRUE(takeNew(values, FeaturePage::prerequisite, std::make_shared<VLSEPrerequisite>(testCase.first))
                    .accepted);
    const FeatureIntake second =
        takeNew(values, FeaturePage::prerequisite, std::make_shared<VLSEPrerequisite>(testCase.second));
    EXPECT_EQ(second.accepted, !testCase.refusal.has_value());
    // Covers both outcomes: an accepted effect carries no message, which equals an empty refusal.
    EXPECT_EQ(second.message, testCase.refusal);
    EXPECT_EQ(values.effects.prerequisites.size(), testCase.refusal ? 1u : 2u);
  }
}

// Granted features need real feature containers, so these tests build on the cache fixture and
// create each feature before wrapping it.
class GrantedFeatureIntake : public testing::FeatureCacheTest {
protected:
  std::shared_ptr<UVLFeatureContainer> stored(const std::string& name) {
    auto feature = mastermind(nullptr, FeatureValues{name, "Text", "leveledFeature", 1, nullptr, {}, {}});
    // An EXPECT, because the ASSERT macros can only be used in functions that return void.
    EXPECT_TRUE(feature.ok());
    return convert(*feature);
  }
  // The level belongs to the granting effect, not to the feature, and it is the level the list is
  // sorted by.
  static std::shared_ptr<VLSEFeatures> granting(std::shared_ptr<UVLFeatureContainer> feature,
                                                std::optional<std::int64_t> level = std::nullopt) {
    return std::make_shared<VLSEFeatures>(level, std::move(feature), std::nullopt);
  }
};

TEST_F(GrantedFeatureIntake, DuplicatesAndTheFeatureItselfAreRefusedAndTheListStaysSorted) {
  const auto rage = stored("Rage");
  const auto dash = stored("Dash");
  const auto parent = stored("Reckless");
  FeatureCreationValues values;
  // Carries the parent, so each effect added through this target is also tested against the name
  // "Reckless".
  const FeatureIntakeTarget adding{FeaturePage::features, std::nullopt, parent};
  ASSERT_TRUE(takeFeatureEffect(values, adding, granting(rage, 5)).accepted);
  ASSERT_TRUE(takeFeatureEffect(values, adding, granting(dash)).accepted);
  ASSERT_TRUE(takeFeatureEffect(values, adding, granting(stored("Aid"), 2)).accepted);
  ASSERT_TRUE(takeFeatureEffect(values, adding, granting(stored("Bless"))).accepted);
  std::vector<std::string> order;
  for (const auto& effect : values.effects.freeFeatures)
    order.push_back(effect->feature->name());
  // Dash and Bless have no level and count as 0, so they come first and are ordered by name; Aid
  // at 2 and Rage at 5 follow. The order of adding was Rage, Dash, Aid, Bless.
  EXPECT_EQ(order, (std::vector<std::string>{"Bless", "Dash", "Aid", "Rage"}));

  // A separately stored feature whose name differs in case and outer spaces still matches "Rage",
  // because both reduce to "rage".
  const FeatureIntake duplicate = takeFeatureEffect(values, adding, granting(stored(" rage ")));
  EXPECT_FALSE(duplicate.accepted);
  EXPECT_EQ(duplicate.message,
            "You already have a special effect with that feature. Try adjusting the one you have.");
  // The parent is not in the list, so the duplicate check could not refuse it; only the comparison
  // with the parent does.
  const FeatureIntake itself = takeFeatureEffect(values, adding, granting(parent));
  EXPECT_EQ(itself.title, "Inception");
  EXPECT_EQ(itself.message, "You can't add the parent feature as a child of itself!");
  // Neither refusal added anything to the four accepted effects.
  EXPECT_EQ(values.effects.freeFeatures.size(), 4u);

  // Two effects without a feature are duplicates; a new feature has no parent test.
  FeatureCreationValues fresh;
  const FeatureIntakeTarget noParent{FeaturePage::features, std::nullopt, nullptr};
  EXPECT_TRUE(takeFeatureEffect(fresh, noParent, granting(nullptr)).accepted);
  // Both names are empty and neither effect has a feature, so the second is a duplicate of the
  // first.
  EXPECT_FALSE(takeFeatureEffect(fresh, noParent, granting(nullptr)).accepted);
  // The same feature that was refused as its own child is accepted once the target has no parent,
  // and the entry without a feature does not count as a match for it.
  EXPECT_TRUE(takeFeatureEffect(fresh, noParent, granting(parent)).accepted);
}

} // namespace
} // namespace velmora
