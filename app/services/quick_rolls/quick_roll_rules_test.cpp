/*
 * Checks the admission, ordering and removal rules together with the group helpers, mostly through
 * tables of small lists. Each list is described as Part values, which listOf turns into real
 * components and rollKindsOf turns back into kind names for comparison. listOf does not ask
 * canAdd, so a test can also build lists that the rules would refuse, such as a Dice Check beside
 * a To-Hit in one group. The last test also captures the log, because a stray component shows
 * itself only there.
 */
#include "app/services/quick_rolls/quick_roll_rules.h"

#include "app/services/quick_rolls/quick_roll_groups.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using Kind = DnDQuickRollTypes;
using Failure = QuickRollAddFailure;

// Shorthand for one component. The defaults put it switched on in group 0, so {Kind::toHit} is
// enough for the common case, and {Kind::toHit, 1, true} is a switched-off one in group 1.
struct Part {
  Kind kind;
  std::int64_t group = 0;
  bool isOff = false;
};

// Keeps the order of the parts, which matters to the tests for sorting, for removal by position
// and for the first d20 roll of a group.
QuickRollObjects listOf(const std::vector<Part>& parts) {
  QuickRollObjects objects;
  for (const Part& part : parts) {
    objects.push_back(VLQuickRollObject::make(part.kind, part.group));
    objects.back()->isOff = part.isOff;
  }
  return objects;
}

// Reads the kind without testing for its presence, so it suits only lists in which every component
// has one. Names make a failed comparison readable.
std::vector<std::string> rollKindsOf(const QuickRollObjects& objects) {
  std::vector<std::string> kinds;
  for (const auto& component : objects)
    kinds.push_back(component->type->rawValue());
  return kinds;
}

constexpr QuickRollAdmission kAllowed{};
QuickRollAdmission refused(Failure reason) {
  return {false, reason};
}

// Each case is a list, the kind asked for and the full answer. Comparing the whole
// QuickRollAdmission also pins the reason, so a refusal on the wrong grounds fails.
TEST(QuickRollRules, AdmissionByWhatTheListHolds) {
  struct Case {
    std::string name;
    std::vector<Part> list;
    Kind kind;
    QuickRollAdmission answer;
  };
  // The cases cover an empty list, d20 rolls against each other, modifiers with and without their
  // roll, and kinds that may or may not repeat. The switched-off To-Hit in group 1 still excludes
  // a Dice Check, which shows that neither the switch nor the group is looked at.
  const std::vector<Case> cases{
      {"empty: critical", {}, Kind::critical, refused(Failure::needsToHit)},
      {"empty: advantage", {}, Kind::advantage, refused(Failure::needsDiceCheckOrToHit)},
      {"empty: disadvantage", {}, Kind::disadvantage, refused(Failure::needsDiceCheckOrToHit)},
      {"empty: to-hit", {}, Kind::toHit, kAllowed},
      {"empty: flat", {}, Kind::flat, kAllowed},
      {"to-hit: dice check", {{Kind::toHit}}, Kind::diceCheck, refused(Failure::onlyOneOfDiceCheckAndToHit)},
      {"to-hit: to-hit", {{Kind::toHit}}, Kind::toHit, refused(Failure::alreadyInList)},
      {"dice check: dice check", {{Kind::diceCheck}}, Kind::diceCheck, refused(Failure::alreadyInList)},
      {"to-hit: critical", {{Kind::toHit}}, Kind::critical, kAllowed},
      {"to-hit: advantage", {{Kind::toHit}}, Kind::advantage, kAllowed},
      {"dice check: disadvantage", {{Kind::diceCheck}}, Kind::disadvantage, kAllowed},
      {"dice check: critical", {{Kind::diceCheck}}, Kind::critical, refused(Failure::needsToHit)},
      {"critical twice", {{Kind::toHit}, {Kind::critical}}, Kind::critical, refused(Failure::alreadyInList)},
      {"advantage twice",
       {{Kind::toHit}, {Kind::advantage}},
       Kind::advantage,
       refused(Failure::alreadyInList)},
      // Refused for the true reason, not as a repeat.
      {"advantage beside disadvantage",
       {{Kind::toHit}, {Kind::disadvantage}},
       Kind::advantage,
       refused(Failure::onlyOneOfAdvantageAndDisadvantage)},
      {"disadvantage beside advantage",
       {{Kind::diceCheck}, {Kind::advantage}},
       Kind::disadvantage,
       refused(Failure::onlyOneOfAdvantageAndDisadvantage)},
      {"switched-off to-hit: critical", {{Kind::toHit, 0, true}}, Kind::critical, kAllowed},
      {"switched-off to-hit: dice check",
       {{Kind::toHit, 1, true}},
       Kind::diceCheck,
       refused(Failure::onlyOneOfDiceCheckAndToHit)},
      {"many dice, flats, class levels",
       {{Kind::dice}, {Kind::dice}, {Kind::flat}, {Kind::classLevel}},
       Kind::dice,
       kAllowed},
      {"second character level",
       {{Kind::characterLevel}},
       Kind::characterLevel,
       refused(Failure::alreadyInList)},
      {"second initiative",
       {{Kind::initiativeModifier}},
       Kind::initiativeModifier,
       refused(Failure::alreadyInList)},
      {"second skill", {{Kind::skillModifier}}, Kind::skillModifier, kAllowed},
      {"second proficiency", {{Kind::proficiencyBonus}}, Kind::proficiencyBonus, kAllowed},
  };
  for (const auto& test : cases) {
    // Names the case in a failure message, since all cases share the one expectation below.
    SCOPED_TRACE(test.name);
    EXPECT_EQ(canAdd(listOf(test.list), test.kind), test.answer);
  }
}

// Ties enumerators to their texts, so a shift between the enum and the message table shows up
// here. The searches for "To-Hit" and "already exists" make sure that a narrower refusal does not
// borrow the wording of a broader one.
TEST(QuickRollRules, RefusalsNameTheTrueReason) {
  EXPECT_EQ(message(Failure::needsDiceCheck),
            "This quick roll type requires that you have the Dice Check roll type in your list.");
  EXPECT_EQ(message(Failure::needsDiceCheck).find("To-Hit"), std::string::npos);
  EXPECT_EQ(message(Failure::onlyOneOfAdvantageAndDisadvantage).find("already exists"), std::string::npos);
  EXPECT_EQ(message(Failure::needsToHit),
            "This quick roll type requires that you have the To-Hit roll type in your list.");
  EXPECT_EQ(message(Failure::noReason), "Something went wrong! Please try again.");
}

TEST(QuickRollRules, SortKeepsGroupsThenRollsThenDiceThenModifiersInArrivalOrder) {
  // The To-Hit ranks 3 and the bonus 0, so the two swap places.
  auto objects = listOf({{Kind::proficiencyBonus}, {Kind::toHit}});
  sortObjects(objects);
  EXPECT_EQ(rollKindsOf(objects), (std::vector<std::string>{"toHit", "proficiencyBonus"}));
  // Dice outrank a bonus, yet these stay last because group 1 comes after group 0 whatever the
  // ranks are.
  objects.push_back(VLQuickRollObject::make(Kind::dice, 1));
  sortObjects(objects);
  EXPECT_EQ(rollKindsOf(objects), (std::vector<std::string>{"toHit", "proficiencyBonus", "dice"}));

  // Group 0 holds ranks 0, 1, 0, 2 and 3 in arrival order and group 1 holds 0 and 2, so both
  // groups have to be reordered and group 0 contains a tie.
  auto mixed = listOf({{Kind::flat, 1},
                       {Kind::flat},
                       {Kind::advantage},
                       {Kind::proficiencyBonus},
                       {Kind::dice},
                       {Kind::diceCheck},
                       {Kind::dice, 1}});
  // Taken before the sort, because a kind name alone cannot tell the flat of group 0 from the flat
  // of group 1.
  const auto firstFlat = mixed[1];
  const auto laterBonus = mixed[3];
  sortObjects(mixed);
  EXPECT_EQ(rollKindsOf(mixed), (std::vector<std::string>{"diceCheck", "dice", "advantage", "flat",
                                                          "proficiencyBonus", "dice", "flat"}));
  EXPECT_EQ(mixed[3], firstFlat) << "equal components keep their order";
  EXPECT_EQ(mixed[4], laterBonus);
  // The flat that arrived first in the list ends up last, since it belongs to group 1.
  EXPECT_EQ(mixed[6]->objIndex, 1);
}

// The position refers to the list as written in the case, and left is what remains, in order.
TEST(QuickRollRules, DependantsLeaveWithTheirD20Roll) {
  struct Case {
    std::string name;
    std::vector<Part> list;
    std::size_t position;
    std::vector<std::string> left;
  };
  // Only a d20 roll pulls others along: dice and a critical leave alone, and an initiative
  // modifier outlives its Dice Check. Position 3 in a list of one must change nothing.
  const std::vector<Case> cases{
      {"to-hit takes critical and advantage",
       {{Kind::toHit}, {Kind::critical}, {Kind::advantage}, {Kind::flat}},
       0,
       {"flat"}},
      {"dice check leaves the initiative",
       {{Kind::diceCheck}, {Kind::advantage}, {Kind::initiativeModifier}},
       0,
       {"initiativeModifier"}},
      {"dice leave their modifiers", {{Kind::dice, 1}, {Kind::flat, 1}}, 0, {"flat"}},
      {"a modifier goes alone", {{Kind::toHit}, {Kind::critical}, {Kind::flat}}, 1, {"toHit", "flat"}},
      {"past the end", {{Kind::toHit}}, 3, {"toHit"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    auto objects = listOf(test.list);
    removeWithDependants(objects, test.position);
    EXPECT_EQ(rollKindsOf(objects), test.left);
  }
}

TEST(QuickRollGroups, KindsOfGroupsAndTheFreeGroup) {
  // Here the To-Hit comes second and still replaces the dice. In the next check the To-Hit also
  // comes second but finds a Dice Check, which stays.
  EXPECT_EQ(getUnmappedObjectTypes(listOf({{Kind::dice}, {Kind::toHit}}))[0], Kind::toHit);
  EXPECT_EQ(getUnmappedObjectTypes(listOf({{Kind::diceCheck}, {Kind::toHit}}))[0], Kind::diceCheck);
  EXPECT_EQ(getUnmappedObjectTypes(listOf({{Kind::dice, 1, true}}))[1], Kind::dice) << "switched off counts";
  // Flats and bonuses give a group no kind, so two groups that hold components can still yield an
  // empty result.
  EXPECT_TRUE(getMappedObjectTypes(listOf({{Kind::flat}, {Kind::proficiencyBonus, 1}})).empty());

  // A group counts as free while it has no dice or d20 roll, so a lone flat leaves group 0
  // available. Dice move the answer to 1, and with both groups taken it returns to 0.
  EXPECT_EQ(nextFreeRollIndex(listOf({})), 0);
  EXPECT_EQ(nextFreeRollIndex(listOf({{Kind::flat}})), 0);
  EXPECT_EQ(nextFreeRollIndex(listOf({{Kind::dice}})), 1);
  EXPECT_EQ(nextFreeRollIndex(listOf({{Kind::dice}, {Kind::toHit, 1}})), 0);

  // Group 0 has a component but no kind, so the search has to go on to group 1 instead of stopping
  // at the first group in use.
  const auto laterToHit = listOf({{Kind::flat}, {Kind::toHit, 1}});
  EXPECT_EQ(rollIndex(laterToHit, Kind::toHit), 1);
  EXPECT_EQ(rollIndex(laterToHit, Kind::diceCheck), std::nullopt);
}

// Group 2 is the first index past the valid range of 0 and 1, the tightest case for the upper
// bound.
TEST(QuickRollGroups, AComponentOfNoGroupIsReportedAndIgnored) {
  // Has to exist before the groups are read, as the message is written during that call.
  platform::foundation::LogCapture capture;
  const auto stray = listOf({{Kind::toHit, 2}});
  EXPECT_TRUE(getMappedObjectTypes(stray).empty());
  EXPECT_TRUE(capture.contains("getUnmappedObjectTypes what!?"));
}

} // namespace
