// The kind table of the special-effect creator: every kind's full effect comes back the same after
// it is handed over, copied into a fresh creator's values and built again; the page lists and
// points ranges where they differ by feature and sub-kind; and the checks with their messages.

#include "app/creators/special_effects/special_effect_kinds.h"

#include "app/creators/special_effects/special_effect_builders.h"
#include "app/creators/special_effects/special_effect_page_lists.h"
#include "app/creators/special_effects/special_effect_refills.h"
#include "app/creators/special_effects/testing/full_effects.h"
#include "app/creators/special_effects/testing/recording_receiver.h"
#include "app/universal/stored_effects/testing/same_effect.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace velmora {
namespace {

using testing::EffectCase;
using testing::effectFields;
using testing::EffectFields;
using testing::RecordingReceiver;
using Kind = quorin::DnDSpecialEffectType;

/// The refusal's message; empty when the values pass.
std::string refusalText(const std::optional<EffectRefusal>& refusal) {
  // Any refusal whose message is empty would read as a pass here, so the tests that expect a
  // refusal assert on the optional itself before they look at its message.
  return refusal ? refusal->message : "";
}

// Pins the table to the 28 effect pages listed here. A new kind has to be added to this list as
// well as to the table, or the size comparison fails.
TEST(SpecialEffectKinds, EveryFeatureCreatorEffectPageHasOneRow) {
  const std::vector<CFPages> effectPages = {CFPages::abilityScores,
                                            CFPages::armorClass,
                                            CFPages::armorProficiency,
                                            CFPages::charges,
                                            CFPages::concentration,
                                            CFPages::conditions,
                                            CFPages::damage,
                                            CFPages::deathSavingThrows,
                                            CFPages::equations,
                                            CFPages::features,
                                            CFPages::hitpoints,
                                            CFPages::initiative,
                                            CFPages::languages,
                                            CFPages::passiveInsight,
                                            CFPages::passiveInvestigation,
                                            CFPages::passivePerception,
                                            CFPages::prerequisite,
                                            CFPages::savingThrows,
                                            CFPages::selectionGroup,
                                            CFPages::skills,
                                            CFPages::speed,
                                            CFPages::spells,
                                            CFPages::spellAttackBonus,
                                            CFPages::spellSaveDC,
                                            CFPages::toolProficiency,
                                            CFPages::toHit,
                                            CFPages::weaponProficiency,
                                            CFPages::featSelection};
  // The equal size and the lookups below work together: 28 different kinds that are each found in
  // a table of 28 rows leave no room for a duplicate or an extra row.
  EXPECT_EQ(specialEffectKindRows().size(), effectPages.size());
  for (const CFPages kind : effectPages) {
    const SpecialEffectKindRow* row = specialEffectKindRow(kind);
    // An assertion rather than an expectation, because the next line reads through the pointer and
    // must not run on null.
    ASSERT_NE(row, nullptr) << kind.rawValue();
    // A lookup that returned some other kind's row would pass the null check, so the row's own
    // kind is compared too.
    EXPECT_EQ(row->kind, kind);
  }
  // These are pages of the feature creator that make no special effect. The lookup must answer
  // null for them rather than fall back to some row.
  for (const CFPages other :
       {CFPages::duration, CFPages::table, CFPages::textbox, CFPages::toggle, CFPages::dice})
    EXPECT_EQ(specialEffectKindRow(other), nullptr) << other.rawValue();
}

// The effect a user made goes back, and the same effect comes out of a creator that edits it.
TEST(SpecialEffectKinds, AFullEffectOfEveryKindIsHandedOverAndBuiltAgainTheSame) {
  // Walks one case per kind and variant through the whole cycle: check, build, hand over, refill,
  // check again and build again. A field that the build writes but the refill forgets shows up as
  // a difference at the end.
  for (const EffectCase& effect : testing::everyEffectCase()) {
    // The cases share one loop body, so the trace names the failing case in the output.
    SCOPED_TRACE(testing::caseName(effect));
    const SpecialEffectKindRow& row = *specialEffectKindRow(effect.kind);
    const SpecialEffectValues full = testing::fullValues(effect);
    // The check has to accept the full values first. Otherwise the cycle would be exercising an
    // effect that the screen could not hand over.
    EXPECT_EQ(refusalText(row.check(full)), "");
    const auto built = row.build(full);
    ASSERT_TRUE(built.has_value());
    // The full values carry level 7, and the level must arrive in the effect of each kind,
    // whatever its class.
    EXPECT_EQ(specialEffectLevel(*built), 7);

    RecordingReceiver receiver;
    ASSERT_TRUE(row.handOver(receiver, *built));
    // Exactly one operation may be called for one effect. The assertion also guards the reads of
    // the first entry below.
    ASSERT_EQ(receiver.taken.size(), 1u);

    // The refill starts from the ordered values of the case and not from the full ones. What the
    // rebuilt effect holds beyond those must therefore have come through the refill; starting from
    // the full values would hide a field that was not copied.
    SpecialEffectValues reopened = testing::orderedValues(effect);
    // The entry's second part is the effect as the receiver got it, so the refill reads what was
    // really handed over and not the local result of the build.
    ASSERT_TRUE(row.refill(receiver.taken.front().second, reopened));
    EXPECT_EQ(reopened.level, 7);
    // Refilled values must pass the same check as typed ones, or a user could open an effect for
    // editing and be unable to hand it back unchanged.
    EXPECT_EQ(refusalText(row.check(reopened)), "");
    const auto rebuilt = row.build(reopened);
    ASSERT_TRUE(rebuilt.has_value());
    // The two effects are separate objects, so their fields are compared and not their identity.
    // The sentence is compared as well, since it is what the review shows.
    EXPECT_EQ(testing::effectFieldsOf(*built), testing::effectFieldsOf(*rebuilt));
    EXPECT_EQ(specialEffectReadable(*built), specialEffectReadable(*rebuilt));
  }
}

// Samples the mapping from kind to receiver operation, including kinds that are easy to swap, such
// as passive insight and passive perception. The round trip above would not notice such a swap,
// because it ignores the operation's name.
TEST(SpecialEffectKinds, EachKindGoesToItsOwnReceiverOperation) {
  // The string is the name the recording receiver stores for the operation. It need not follow the
  // kind's name: tool proficiency goes to the equipment proficiency operation.
  const std::vector<std::pair<EffectCase, std::string>> cases = {
      {{CFPages::toHit, std::nullopt, ""}, "addToHitEffect"},
      {{CFPages::damage, std::nullopt, ""}, "addDamageEffect"},
      {{CFPages::toolProficiency, std::nullopt, ""}, "addEquipmentProficiencyEffect"},
      {{CFPages::passiveInsight, std::nullopt, ""}, "addPassiveInsightEffect"},
      {{CFPages::passivePerception, std::nullopt, ""}, "addPassivePerceptionEffect"},
      {{CFPages::deathSavingThrows, Kind::flatBonus, ""}, "addDeathSavingThrowEffect"},
      {{CFPages::featSelection, std::nullopt, ""}, "addFeatSelectionEffect"},
  };
  for (const auto& [effect, operation] : cases) {
    RecordingReceiver receiver;
    const SpecialEffectKindRow& row = *specialEffectKindRow(effect.kind);
    // The build result is dereferenced directly, which relies on the full values describing an
    // effect for each of these kinds.
    ASSERT_TRUE(row.handOver(receiver, *row.build(testing::fullValues(effect))));
    ASSERT_EQ(receiver.taken.size(), 1u);
    EXPECT_EQ(receiver.taken.front().first, operation) << testing::caseName(effect);
  }
  // An effect of another class is not the kind's: nothing is handed over, nothing refilled.
  RecordingReceiver receiver;
  // A hit point effect is a valid effect, but of a class that the charges row does not take. It
  // therefore tests the class check and not the handling of a broken effect.
  const SpecialEffectModel hitpoints = std::make_shared<quorin::VLSEHitpoints>(std::nullopt);
  SpecialEffectValues values;
  // Both functions report the mismatch by returning false and do not throw, so a caller has to
  // look at the result.
  EXPECT_FALSE(specialEffectKindRow(CFPages::charges)->handOver(receiver, hitpoints));
  EXPECT_FALSE(specialEffectKindRow(CFPages::charges)->refill(hitpoints, values));
  // False must also mean that no operation was called before the mismatch was noticed.
  EXPECT_TRUE(receiver.taken.empty());
}

// When the effect being edited has no level, the refill takes the feature's base level, so a base
// of 4 gives 4. With no base level either, it settles on 1.
TEST(SpecialEffectKinds, AnEffectWithoutALevelTakesTheFeaturesLevelOrOne) {
  for (const auto& [baseLevel, expected] :
       std::vector<std::pair<std::optional<std::int64_t>, std::int64_t>>{{4, 4}, {std::nullopt, 1}}) {
    SpecialEffectValues values;
    values.baseLevel = baseLevel;
    // The refill function is called directly with its concrete class, without going through the
    // table row and its class check.
    effect_refills::hitpoints(quorin::VLSEHitpoints(std::nullopt), values);
    EXPECT_EQ(values.level, expected);
  }
}

// Faults of the first design, each mended.
TEST(SpecialEffectKinds, AFeatSelectionIsBuiltWithItsCountFeatsAndLevel) {
  // The builder is called directly here, so the result has the concrete class and its members can
  // be read without unpacking the general effect type.
  SpecialEffectValues values = testing::fullValues({CFPages::featSelection, std::nullopt, ""});
  const auto effect = effect_builders::featSelection(values);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->i1, std::ssize(values.feats));
  EXPECT_EQ(effect->feats.size(), values.feats.size());
  // The full values name particular feats, so the effect must not be marked as open to any feat.
  EXPECT_FALSE(effect->isAny);
  EXPECT_EQ(effect->level, 7);
}

// Two fields can supply the required level, and the feature's type decides which one counts. The
// values below differ on purpose, so that reading the wrong field gives a wrong number.
TEST(SpecialEffectKinds, ALevelPrerequisiteAsksForTheLevelItsFormChose) {
  // A levelled feature chooses it on the level page; any other on the points page.
  SpecialEffectValues levelled = testing::orderedValues({CFPages::prerequisite, Kind::level, ""});
  // 9 differs from the 7 used by the full values and from the 5 used below, so each expected
  // number points to one source.
  levelled.level = 9;
  const auto fromLevel = effect_builders::prerequisite(levelled);
  ASSERT_NE(fromLevel, nullptr);
  EXPECT_EQ(fromLevel->prerequisiteLevel, 9);
  EXPECT_EQ(refusalText(specialEffectKindRow(CFPages::prerequisite)->check(levelled)), "");

  // The copy keeps level 9. Getting 5 from it proves that the points were read and that the
  // leftover level was ignored.
  SpecialEffectValues other = levelled;
  // A feat stands here for a feature without a level page.
  other.featureType = quorin::DnDFeatureType::feat;
  other.points = 5;
  const auto fromPoints = effect_builders::prerequisite(other);
  ASSERT_NE(fromPoints, nullptr);
  EXPECT_EQ(fromPoints->prerequisiteLevel, 5);
  // The effect's own level must stay empty although the values still hold 9, since this form gave
  // the user no page on which to choose it.
  EXPECT_EQ(fromPoints->level, std::nullopt);

  // 0 lies just below the range of 1 to 20 that the points page offers for this sub-kind, so the
  // check must refuse it and send the user to that page.
  other.points = 0;
  const auto refused = specialEffectKindRow(CFPages::prerequisite)->check(other);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->message, "Please choose a level from 1 to 20 for this prerequisite!");
  EXPECT_EQ(refused->page, CSEPages::points);
}

// Page lists.

std::vector<std::string> pageNames(const std::vector<CSEPages>& pages) {
  // Raw names let the expected lists be written as plain strings and make a failed comparison
  // readable.
  std::vector<std::string> names;
  for (const CSEPages page : pages)
    names.emplace_back(page.rawValue());
  return names;
}

// Covers the ways a row can be chosen: by a named sub-kind, by a row open to any sub-kind, and by
// no row at all. An empty list is the expected answer for a combination the creator does not make,
// such as an ability score effect with jack of all trades.
TEST(SpecialEffectPageLists, KindsSubKindsAndFeatureFormsChooseTheirPages) {
  struct Case {
    CFPages kind;
    // None stands for a kind without a chosen sub-kind. Conditions still get pages then, through
    // their open row, while spells get none because their rows all name a sub-kind.
    std::optional<Kind> subKind;
    // Selects the form. For an unarmored prerequisite it swaps the level page for the points page,
    // and for charges the other form also lacks the class level page.
    bool levelled;
    std::vector<std::string> pages;
  };
  const std::vector<Case> cases = {
      {CFPages::abilityScores, Kind::flatBonus, true, {"level", "abilityScores", "points", "review"}},
      {CFPages::abilityScores,
       Kind::distributePoints,
       false,
       {"abilityScores", "points", "numberOfStats", "review"}},
      {CFPages::abilityScores, Kind::jackOfAllTrades, false, {}},
      {CFPages::charges,
       std::nullopt,
       false,
       {"points", "characterLevel", "proficiencyBonus", "statsMultipliersList", "minimumScore", "rounding",
        "resting", "review"}},
      {CFPages::concentration, Kind::checkBonus, true, {}},
      {CFPages::initiative, Kind::advantage, false, {"review"}},
      {CFPages::conditions, std::nullopt, false, {"damageTypes", "review"}},
      {CFPages::conditions, Kind::conditionImmunity, true, {"level", "conditions", "review"}},
      {CFPages::prerequisite, Kind::unarmored, true, {"level", "review"}},
      {CFPages::prerequisite, Kind::unarmored, false, {"points", "review"}},
      {CFPages::prerequisite, Kind::raceSubrace, false, {"race", "subrace", "review"}},
      {CFPages::spells, std::nullopt, true, {}},
      {CFPages::spells, Kind::expandedSpellList, false, {"customSpellList", "review"}},
      {CFPages::toolProficiency, std::nullopt, true, {"level", "customEquipmentList", "review"}},
      {CFPages::duration, std::nullopt, true, {}},
  };
  for (const Case& each : cases)
    EXPECT_EQ(pageNames(specialEffectPages(each.kind, each.subKind, each.levelled)), each.pages)
        << each.kind.rawValue() << " " << (each.subKind ? each.subKind->rawValue() : "none") << " "
        << each.levelled;
}

// Compares the start and both ends of each range. The flag that resets the minimum is not covered
// here.
TEST(SpecialEffectPageLists, PointsRangesByKind) {
  struct Case {
    CFPages kind;
    std::optional<Kind> subKind;
    // Holds from, through and start in that order; none means that no range is defined, as for
    // skills with advantage.
    std::optional<std::tuple<std::int64_t, std::int64_t, std::int64_t>> range;
  };
  const std::vector<Case> cases = {
      {CFPages::abilityScores, Kind::flatBonus, std::tuple{-20, 20, 0}},
      {CFPages::abilityScores, Kind::maximum, std::tuple{1, 40, 10}},
      {CFPages::charges, std::nullopt, std::tuple{0, 1000, 0}},
      {CFPages::skills, Kind::select, std::tuple{1, 18, 1}},
      {CFPages::skills, Kind::advantage, std::nullopt},
      {CFPages::prerequisite, Kind::level, std::tuple{1, 20, 1}},
      {CFPages::featSelection, std::nullopt, std::tuple{1, 12, 1}},
  };
  for (const Case& each : cases) {
    // 12 is the number of feats on offer. It matters to feat selection alone, whose range becomes
    // 1 to 12; the other kinds ignore it.
    const auto range = specialEffectPointsRange(each.kind, each.subKind, 12);
    // Presence is asserted first, so that when a range was returned the expected one can be
    // dereferenced as well.
    ASSERT_EQ(range.has_value(), each.range.has_value()) << each.kind.rawValue();
    if (range)
      EXPECT_EQ(std::tuple(range->from, range->through, range->start), *each.range) << each.kind.rawValue();
  }
}

// Checks.

TEST(SpecialEffectChecks, RefuseWithTheMessageAndThePageToFix) {
  // Each case takes values that would pass and spoils them in one respect, so the refusal can be
  // traced to that change.
  struct Case {
    EffectCase effect;
    // Receives the full values of the case and edits them in place.
    std::function<void(SpecialEffectValues&)> change;
    std::string message;
    // None where the refusal names no page to go to, as for a missing feature or missing tools.
    std::optional<CSEPages> page;
  };
  // Two cases depend on more than an emptied field. Five saving throws to pick are more than the
  // full values list, and a flat bonus for spells is refused with no change at all, because the
  // sub-kind itself is not one the creator offers.
  const std::vector<Case> cases = {
      {{CFPages::abilityScores, Kind::flatBonus, ""},
       [](auto& v) { v.stats.clear(); },
       "Please select an ability score.",
       CSEPages::abilityScores},
      {{CFPages::abilityScores, Kind::checkBonus, ""},
       [](auto& v) { v.points = 0; },
       "Please select a non zero points value.",
       CSEPages::points},
      {{CFPages::abilityScores, Kind::distributePoints, ""},
       [](auto& v) {
         v.stats = {quorin::DnDStats::strength, quorin::DnDStats::dexterity};
         v.numberOfStats = 3;
       },
       "Please select a non zero points value.",
       CSEPages::points},
      {{CFPages::concentration, Kind::flatBonus, ""},
       [](auto& v) {
         // Points, ability modifiers and the proficiency bonus are emptied together, so nothing is
         // left that could make up a bonus. The case does not show which of them would be enough
         // alone.
         v.points = 0;
         v.modifierStats.clear();
         v.proficiencyBonus = false;
       },
       "Please give a non-zero flat bonus!",
       CSEPages::points},
      {{CFPages::conditions, Kind::resistance, ""},
       [](auto& v) { v.damageTypes.clear(); },
       "Please select some damage types!",
       CSEPages::damageTypes},
      {{CFPages::conditions, std::nullopt, ""},
       [](auto& v) { v.conditions.clear(); },
       "Please select some conditions!",
       CSEPages::conditions},
      {{CFPages::equations, std::nullopt, ""},
       [](auto& v) { v.name.clear(); },
       "Please give your equation/constant a name!",
       CSEPages::name},
      {{CFPages::features, std::nullopt, ""},
       [](auto& v) { v.freeFeature = nullptr; },
       "Please select a feature!",
       std::nullopt},
      {{CFPages::languages, std::nullopt, ""},
       [](auto& v) { v.languages.clear(); },
       "Please select a language or two.",
       CSEPages::languages},
      {{CFPages::prerequisite, Kind::raceSubrace, ""},
       [](auto& v) {
         // Races and subraces must both go, since the message asks for at least one of either.
         v.races.clear();
         v.subraces.clear();
       },
       "Please select at least 1 race or subrace for this prerequisite!",
       std::nullopt},
      {{CFPages::savingThrows, Kind::select, ""},
       [](auto& v) { v.points = 5; },
       "Please increase the number of saving throws you can pick from or decrease the number of saving "
       "throws you "
       "have to choose.",
       CSEPages::points},
      {{CFPages::selectionGroup, std::nullopt, ""},
       [](auto& v) { v.groupType = quorin::DnDFeatureGroupType::custom; },
       "Please pick a selection group.",
       CSEPages::selectionGroup},
      {{CFPages::skills, Kind::flatBonus, ""},
       [](auto& v) { v.skills.clear(); },
       "Please select a skill.",
       CSEPages::skills},
      {{CFPages::skills, Kind::select, ""},
       [](auto& v) { v.proficiencyIndex.reset(); },
       "Please select a proficiency multiplier.",
       CSEPages::proficiency},
      {{CFPages::speed, Kind::fly, "bonus"},
       [](auto& v) { v.bonusSpeed = 0; },
       "Please enter a valid bonus speed!",
       CSEPages::bonusSpeed},
      {{CFPages::speed, Kind::speed, ""},
       [](auto& v) { v.baseSpeed.reset(); },
       "Please enter a valid base speed!",
       CSEPages::baseSpeed},
      {{CFPages::spells, Kind::expandedSpellList, ""},
       [](auto& v) { v.customSpells.clear(); },
       "Please select some spells.",
       CSEPages::customSpellList},
      {{CFPages::spells, Kind::flatBonus, ""},
       [](auto&) {},
       "Please make this a choice from a spell list or an expanded spell list.",
       std::nullopt},
      {{CFPages::toolProficiency, std::nullopt, ""},
       [](auto& v) { v.equipment.clear(); },
       "❌ Please select some tools.",
       std::nullopt},
      {{CFPages::toHit, std::nullopt, ""},
       [](auto& v) {
         // Equipment and weapon categories are alternatives in the message, so both lists are
         // emptied to trigger it.
         v.equipment.clear();
         v.weaponCombinations.clear();
       },
       "❌ Please select some weapon categories or some equipment.",
       std::nullopt},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::caseName(each.effect));
    // Fresh values are made for each case, so one change cannot leak into the next.
    SpecialEffectValues values = testing::fullValues(each.effect);
    each.change(values);
    const auto refused = specialEffectKindRow(each.effect.kind)->check(values);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->message, each.message);
    EXPECT_EQ(refused->page, each.page);
    // These refusals offer no pair of buttons. The form with choices is tested separately below.
    EXPECT_TRUE(refused->choices.empty());
  }
}

// When more is asked for than is listed, either side can be corrected, so the refusal offers both
// pages and leaves the decision to the user.
TEST(SpecialEffectChecks, TooFewSpellsOrFeatsOfferAChoiceOfTwoPages) {
  SpecialEffectValues spells = testing::fullValues({CFPages::spells, Kind::select, ""});
  // Asks for more spells than the full values list.
  spells.points = 6;
  const auto spellChoice = specialEffectKindRow(CFPages::spells)->check(spells);
  ASSERT_TRUE(spellChoice.has_value());
  // The order is part of the expectation, since the first entry is the left button. Spells put the
  // list first, while feats put the number first.
  EXPECT_EQ(spellChoice->choices,
            (std::vector<std::pair<std::string, CSEPages>>{{"Spells", CSEPages::customSpellList},
                                                           {"Num. Choices", CSEPages::points}}));

  SpecialEffectValues feats = testing::fullValues({CFPages::featSelection, std::nullopt, ""});
  // One more than the listed feats is the smallest number that has to be refused.
  feats.points = std::ssize(feats.feats) + 1;
  const auto featChoice = specialEffectKindRow(CFPages::featSelection)->check(feats);
  ASSERT_TRUE(featChoice.has_value());
  EXPECT_EQ(featChoice->choices,
            (std::vector<std::pair<std::string, CSEPages>>{{"Choices", CSEPages::points},
                                                           {"Feat List", CSEPages::customFeatsList}}));
  // With any feat allowed, the list no longer limits the number, so the same points now pass.
  feats.isAnyFeat = true;
  EXPECT_EQ(refusalText(specialEffectKindRow(CFPages::featSelection)->check(feats)), "");
}

// The page lists give these three sub-kinds no points page. A refusal over points would send the
// user to a page that the form does not have.
TEST(SpecialEffectChecks, AbilityEffectsWithoutAPointsPageNeedNoPoints) {
  for (const Kind subKind : {Kind::advantage, Kind::disadvantage, Kind::proficiency}) {
    SpecialEffectValues values = testing::fullValues({CFPages::abilityScores, subKind, ""});
    // The same 0 is refused for a check bonus in the cases above.
    values.points = 0;
    EXPECT_EQ(refusalText(specialEffectKindRow(CFPages::abilityScores)->check(values)), "");
  }
}

} // namespace
} // namespace velmora
