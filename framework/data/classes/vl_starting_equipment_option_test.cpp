/*
 * Builds options from parallel lists and checks the texts, the queries and the log messages they
 * give. The constructor takes its lists by position: free items, pick counts, pick lists, weapon
 * groups, coins, quantities and free texts, with nullopt for a list that is absent. The outer
 * level of each list is the alternative and the inner level the entries in it, so equal positions
 * across lists describe the same thing. Where a message matters, a LogCapture is created before
 * the call that should log it.
 */
#include "framework/data/classes/vl_starting_equipment_option.h"

#include "platform/foundation/log.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using Option = VLStartingEquipmentOption;
using E = DnDEquipment;
using platform::foundation::LogCapture;
using Items = Option::Alternatives<std::optional<DnDEquipment>>;
using CountAlternatives = Option::Alternatives<std::optional<std::int64_t>>;
using Coins = Option::Alternatives<std::optional<DnDCurrency>>;
using Numbers = Option::Alternatives<std::int64_t>;
using Picks = Option::Alternatives<DnDEquipment>;
using Groups = std::optional<std::vector<std::optional<Option::WeaponGroup>>>;
using TextAlternatives = Option::Alternatives<std::optional<std::string>>;

// One missing group per alternative.
Groups noGroups(std::size_t alternatives) {
  // The outer optional is set while each entry is empty, so noGroups(3) is a list of three missing
  // groups and not a missing list. The difference counts: a pick whose whole group list is nullopt
  // gives no selections at all.
  return std::vector<std::optional<Option::WeaponGroup>>(alternatives);
}

// Either part may be missing and then adds no word to the phrase: (simple, nullopt) reads "Any
// Simple Weapon".
Option::WeaponGroup group(std::optional<DnDWeaponComplexity> complexity,
                          std::optional<DnDWeaponRange> range) {
  return {complexity, range};
}

TEST(VLStartingEquipmentOptionTest, CoinsOnly) {
  // The amount of 15 stands in the same list that carries item quantities in other tests; coins
  // have no count list of their own.
  const Option option(std::nullopt, std::nullopt, std::nullopt, std::nullopt, Coins{{{DnDCurrency::gold}}},
                      CountAlternatives{{{15}}}, std::nullopt);
  EXPECT_EQ(option.selections(), (std::vector<std::string>{"15 gp"}));
  EXPECT_EQ(option.readable(), "15 gp");
  EXPECT_EQ(option.getCurrencyAt(0), (std::vector<DnDCurrency>{DnDCurrency::gold}));
  EXPECT_EQ(option.getCurrencyQtyAt(0), (std::vector<std::int64_t>{15}));
}

TEST(VLStartingEquipmentOptionTest, FreeTextsStandForTheWholeOption) {
  // Three alternatives of texts stand against two of items and counts. With the texts present
  // neither dagger nor club shows up, and the uneven lengths do not empty the result.
  const Option option(Items{{{E::dagger}, {E::club}}}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                      CountAlternatives{{{1}, {1}}},
                      TextAlternatives{{{"Prayer book", std::nullopt, "candle"}, {}, {"Prayer wheel"}}});
  LogCapture capture;
  // The missing entry between book and candle drops out before the rest is joined with "and". The
  // empty second alternative gives no selection, so three alternatives end as two strings.
  EXPECT_EQ(option.selections(), (std::vector<std::string>{"Prayer book and candle", "Prayer wheel"}));
  EXPECT_TRUE(capture.contains("array is empty"));
}

TEST(VLStartingEquipmentOptionTest, WeaponGroupPhrases) {
  struct Row {
    std::optional<DnDWeaponComplexity> complexity;
    std::optional<DnDWeaponRange> range;
    const char* text;
  };
  using C = DnDWeaponComplexity;
  using R = DnDWeaponRange;
  // A firearm complexity adds no word, so its rows read the same as those with no complexity.
  // Where both words appear, complexity comes before range.
  const Row rows[] = {
      {std::nullopt, std::nullopt, "Pick 1 from Any Weapon"},
      {std::nullopt, R::ranged, "Pick 1 from Any Ranged Weapon"},
      {std::nullopt, R::melee, "Pick 1 from Any Melee Weapon"},
      {C::firearm, std::nullopt, "Pick 1 from Any Weapon"},
      {C::firearm, R::melee, "Pick 1 from Any Melee Weapon"},
      {C::martial, std::nullopt, "Pick 1 from Any Martial Weapon"},
      {C::martial, R::ranged, "Pick 1 from Any Martial Ranged Weapon"},
      {C::martial, R::melee, "Pick 1 from Any Martial Melee Weapon"},
      {C::simple, std::nullopt, "Pick 1 from Any Simple Weapon"},
      {C::simple, R::ranged, "Pick 1 from Any Simple Ranged Weapon"},
      {C::simple, R::melee, "Pick 1 from Any Simple Melee Weapon"},
  };
  for (const Row& row : rows) {
    // The pick list holds one alternative without items. It keeps the lists lined up with the
    // single count, and the wording comes from the group alone.
    const Option option(std::nullopt, Numbers{{{1}}}, Picks{{std::vector<DnDEquipment>{}}},
                        Groups{{group(row.complexity, row.range)}}, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(option.readable(), row.text);
  }
}

TEST(VLStartingEquipmentOptionTest, ListPickNamesTheItemsInLowerCase) {
  // With no weapon group the listed items are spelled out after the count, in lower case, unlike
  // free items, which keep their capitals ("Light Crossbow").
  const Option items(std::nullopt, Numbers{{{2}}}, Picks{{{E::lightHammer, E::warPick}}}, noGroups(1),
                     std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(items.readable(), "Pick 2 from light hammer, war pick");
  std::vector<DnDEquipment> instruments = E::constants::instruments();
  // The list is exactly what instruments() returns, and the text then names the group instead of
  // each instrument.
  const Option wholeGroup(std::nullopt, Numbers{{{1}}}, Picks{{instruments}}, noGroups(1), std::nullopt,
                          std::nullopt, std::nullopt);
  EXPECT_EQ(wholeGroup.readable(), "Pick 1 from all musical instruments");
}

TEST(VLStartingEquipmentOptionTest, AGroupHidesTheList) {
  // Both a list and a group are given for the same alternative; dagger and club must not appear in
  // the text.
  const Option option(std::nullopt, Numbers{{{1}}}, Picks{{{E::dagger, E::club}}},
                      Groups{{group(DnDWeaponComplexity::simple, std::nullopt)}}, std::nullopt, std::nullopt,
                      std::nullopt);
  EXPECT_EQ(option.readable(), "Pick 1 from Any Simple Weapon");
}

TEST(VLStartingEquipmentOptionTest, QuantityShowsFromTwo) {
  // Quantities of 1 and 0 both give the bare name, and the name stays singular for 2 and 10. An
  // item with quantity 0 is thus still named here, although getFreeEquipmentAt leaves it out.
  const std::pair<std::int64_t, const char*> rows[] = {
      {2, "2 Dagger"}, {10, "10 Dagger"}, {1, "Dagger"}, {0, "Dagger"}};
  for (const auto& [quantity, text] : rows) {
    const Option option(Items{{{E::dagger}}}, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                        CountAlternatives{{{quantity}}}, std::nullopt);
    EXPECT_EQ(option.readable(), text);
  }
}

TEST(VLStartingEquipmentOptionTest, PickThenTwoItems) {
  // The first alternative is a pick without free items, the second is two items without a pick.
  // The empty inner lists hold the places, so that index 0 and index 1 mean the same alternative
  // in each list. Alternatives are joined by "or", items within one by "and".
  const Option option(Items{{{}, {E::lightCrossbow, E::crossbowBolts}}}, Numbers{{{1}, {}}}, Picks{{{}, {}}},
                      Groups{{group(DnDWeaponComplexity::simple, std::nullopt), std::nullopt}}, std::nullopt,
                      CountAlternatives{{{}, {1, 1}}}, std::nullopt);
  EXPECT_EQ(option.readable(), "Pick 1 from Any Simple Weapon or Light Crossbow and Crossbow Bolts");
}

TEST(VLStartingEquipmentOptionTest, NoContent) {
  const Option option;
  LogCapture capture;
  // The word "none" is expected in the log only; the selections and the readable text stay empty.
  EXPECT_TRUE(option.selections().empty());
  EXPECT_EQ(option.readable(), "");
  EXPECT_TRUE(capture.contains("none"));
}

TEST(VLStartingEquipmentOptionTest, ListsThatDoNotLineUpGiveNothing) {
  // Three alternatives of items, two of counts.
  const Option items(Items{{{E::dagger}, {E::club}, {E::mace}}}, std::nullopt, std::nullopt, std::nullopt,
                     std::nullopt, CountAlternatives{{{1}, {1}}}, std::nullopt);
  // One list too long voids the whole option: even dagger and club, which have counts at their
  // positions, are not given.
  EXPECT_TRUE(items.selections().empty());
  EXPECT_FALSE(items.getFreeEquipmentAt(0).has_value());
  // A pick without its weapon-group list.
  const Option pick(std::nullopt, Numbers{{{1}}}, Picks{{{E::dagger}}}, std::nullopt, std::nullopt,
                    std::nullopt, std::nullopt);
  EXPECT_TRUE(pick.selections().empty());
}

TEST(VLStartingEquipmentOptionTest, MissingEntryIsLoggedAndLeftOut) {
  const Option option(Items{{{E::dagger, std::nullopt, E::club}}}, std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, CountAlternatives{{{2, 1, 1}}}, std::nullopt);
  LogCapture capture;
  // The missing entry still uses up a position, so the counts 2, 1, 1 belong to dagger, the gap
  // and club in that order.
  EXPECT_EQ(option.readable(), "2 Dagger and Club");
  EXPECT_TRUE(capture.contains("VLStartingEquipmentOption error"));
}

TEST(VLStartingEquipmentOptionTest, CoinsBeforeItems) {
  // Items and coins share the count list by position: 1 belongs to the dagger at index 0 and 5 to
  // the silver at index 1. Each list has a gap where the other one has its entry.
  const Option option(Items{{{E::dagger, std::nullopt}}}, std::nullopt, std::nullopt, std::nullopt,
                      Coins{{{std::nullopt, DnDCurrency::silver}}}, CountAlternatives{{{1, 5}}},
                      std::nullopt);
  LogCapture capture;
  // Coins are listed first even though the silver stands after the dagger by position.
  EXPECT_EQ(option.readable(), "5 sp and Dagger");
  EXPECT_TRUE(capture.contains("currency, equipment"));
  // The queries return the entries without the gaps, so each list shrinks to one element.
  EXPECT_EQ(option.getCurrencyAt(0), (std::vector<DnDCurrency>{DnDCurrency::silver}));
  EXPECT_EQ(option.getFreeEquipmentAt(0), (std::vector<DnDEquipment>{E::dagger}));
}

TEST(VLStartingEquipmentOptionTest, FreeEquipmentQueries) {
  const Option option(Items{{{E::dagger, std::nullopt, E::club, E::mace}, {}}}, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, CountAlternatives{{{2, 1, 0, 1, 4}, {1}}}, std::nullopt);
  // The placeholder and the quantity of 0 drop out of both lists alike; the fifth count has no item.
  EXPECT_EQ(option.getFreeEquipmentAt(0), (std::vector<DnDEquipment>{E::dagger, E::mace}));
  // What remains stays in step, so the quantity at an index belongs to the item at that index: 2
  // for dagger, 1 for mace.
  EXPECT_EQ(option.getFreeEquipmentQtyAt(0), (std::vector<std::int64_t>{2, 1}));
  EXPECT_FALSE(option.getFreeEquipmentAt(1).has_value()); // no items in that alternative
  EXPECT_FALSE(option.getFreeEquipmentAt(2).has_value()); // as many as there are alternatives
  EXPECT_FALSE(option.getFreeEquipmentAt(-1).has_value());
  // Without a coin list the query gives no value rather than an empty list.
  EXPECT_FALSE(option.getCurrencyAt(0).has_value());
}

TEST(VLStartingEquipmentOptionTest, SelectionQueries) {
  // Each alternative has something to pick from, but only the first has a count above 0: the
  // second count is absent and the third is 0.
  const Option option(std::nullopt, Numbers{{{2}, {}, {0}}},
                      Picks{{{E::lute, E::drum}, {E::flute}, {E::viol}}}, noGroups(3), std::nullopt,
                      std::nullopt, std::nullopt);
  // One alternative that can be picked from is enough for the option as a whole.
  EXPECT_TRUE(option.hasEquipmentSelection());
  EXPECT_TRUE(option.hasEquipmentSelectionAt(0));
  EXPECT_FALSE(option.hasEquipmentSelectionAt(1)); // no count
  EXPECT_FALSE(option.hasEquipmentSelectionAt(2)); // a count of 0
  EXPECT_FALSE(option.hasEquipmentSelectionAt(3));
  EXPECT_EQ(option.getEquipmentQtyToSelectFromAt(0), 2);
  EXPECT_EQ(option.getEquipmentToSelectFromAt(0), (std::vector<DnDEquipment>{E::lute, E::drum}));
  EXPECT_FALSE(option.getEquipmentQtyToSelectFromAt(1).has_value());
  // The viol is listed, yet a count of 0 withholds the list as well.
  EXPECT_FALSE(option.getEquipmentToSelectFromAt(2).has_value());
}

TEST(VLStartingEquipmentOptionTest, SelectionQueriesOnBrokenLists) {
  struct Row {
    Numbers numbers;
    Picks picks;
    const char* logged;
  };
  // The rows cover an absent count list, two lists that are present but empty, and two counts
  // against one list.
  const Row rows[] = {
      {std::nullopt, Picks{{{E::lute}}}, "selection equipment array is nil"},
      {Numbers(std::vector<std::vector<std::int64_t>>{}), Picks(std::vector<std::vector<DnDEquipment>>{}),
       "selection equipment array is empty"},
      {Numbers{{{1}, {1}}}, Picks{{{E::lute}}}, "dont match array size"},
  };
  for (const Row& row : rows) {
    const Option option(std::nullopt, row.numbers, row.picks, std::nullopt, std::nullopt, std::nullopt,
                        std::nullopt);
    LogCapture capture;
    // The log is checked before the next query runs, so the expected message has to come from
    // hasEquipmentSelectionAt.
    EXPECT_FALSE(option.hasEquipmentSelectionAt(0));
    EXPECT_TRUE(capture.contains(row.logged)) << row.logged;
    EXPECT_FALSE(option.hasEquipmentSelection());
  }
  // These lists line up, so the count of 0 is the sole reason for the refusal, and the message
  // quotes the pick as text.
  const Option noPick(std::nullopt, Numbers{{{0}}}, Picks{{{E::lute}}}, noGroups(1), std::nullopt,
                      std::nullopt, std::nullopt);
  LogCapture capture;
  EXPECT_FALSE(noPick.hasEquipmentSelection());
  EXPECT_TRUE(capture.contains("error in hasEquipmentSelection, Pick 0 from lute"));
}

} // namespace
} // namespace quorin
