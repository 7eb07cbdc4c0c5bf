/*
 * Tests the conversions between condition flags, condition lists and stored conditions, with prone
 * as the recurring exception because the record has no flag for it. The list tests work on plain
 * records, while the tests that touch stored conditions insert them into a scoped store of their
 * own. Expected records use designated initializers, so a flag not named there is expected to be
 * absent, not false.
 */
#include "app/content-file/records/dnd_import_conditions.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

using quorin::DnDConditions;
using Conditions = std::vector<DnDConditions>;

TEST(DnDImportConditionsTest, BuiltFromAListOnlySetsTheListedFlags) {
  // Deafened comes twice and after exhaustion to show that neither repeats nor order reach the
  // record. Its flag goes by the shorter name deaf.
  const DnDImportConditions deafExhausted = DnDImportConditions::from(
      {DnDConditions::exhaustion, DnDConditions::deafened, DnDConditions::deafened});
  EXPECT_EQ(deafExhausted, (DnDImportConditions{.deaf = true, .exhaustion = true}));
  // Prone alone leaves an empty record, the same as an empty list.
  EXPECT_EQ(DnDImportConditions::from({DnDConditions::prone}), DnDImportConditions{});
  EXPECT_EQ(DnDImportConditions::from({}), DnDImportConditions{});
}

TEST(DnDImportConditionsTest, ListsTrueFlagsInTheRecordsOrder) {
  struct Case {
    DnDImportConditions record;
    Conditions expected;
  };
  // The row with blinded set to false shows that an explicit false stays out of the list just like
  // an absent flag.
  const std::vector<Case> cases{
      {{.diseased = true, .ablaze = true}, {DnDConditions::diseased, DnDConditions::ablaze}},
      {{.blinded = false}, {}},
      {{.asleep = true, .deaf = true, .unconscious = true, .stressed = true},
       {DnDConditions::asleep, DnDConditions::deafened, DnDConditions::unconscious, DnDConditions::stressed}},
      {{}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.record.conditions(), c.expected);
  // Every condition but prone survives the list form.
  Conditions allButProne;
  // The list is built from all known conditions, so one that has no flag in the record is dropped
  // by the conversion and makes the sizes differ.
  for (DnDConditions condition : DnDConditions::constants::all())
    if (condition != DnDConditions::prone) allButProne.push_back(condition);
  EXPECT_EQ(DnDImportConditions::from(allButProne).conditions().size(), allButProne.size());
}

TEST(DnDImportConditionsTest, StoredConditionsWithoutAnyFlagButProneGiveNoRecord) {
  testing::ScopedStore store;
  auto* stored = store.context().insert<VLCDConditions>();
  EXPECT_EQ(DnDImportConditions::fromStored(nullptr), nullptr);
  // A newly inserted object and one with only prone set both count as having no conditions.
  EXPECT_EQ(DnDImportConditions::fromStored(stored), nullptr);
  ASSERT_TRUE(stored->setProne(true));
  EXPECT_EQ(DnDImportConditions::fromStored(stored), nullptr);
  ASSERT_TRUE(stored->setMadness(true));
  ASSERT_TRUE(stored->setDeaf(true));
  const auto record = DnDImportConditions::fromStored(stored);
  ASSERT_NE(record, nullptr);
  // Prone is still set in the store here, yet leaves no trace in the record.
  EXPECT_EQ(*record, (DnDImportConditions{.deaf = true, .madness = true}));
}

TEST(DnDImportConditionsTest, WritingToStoredConditionsReplacesEveryFlagAndClearsProne) {
  testing::ScopedStore store;
  auto* stored = store.context().insert<VLCDConditions>();
  // Both flags start out set, so the checks below can tell a cleared flag from one that was never
  // touched.
  ASSERT_TRUE(stored->setProne(true));
  ASSERT_TRUE(stored->setBlinded(true));
  ASSERT_TRUE((DnDImportConditions{.ablaze = true}.writeTo(*stored)));
  EXPECT_TRUE(stored->ablaze());
  EXPECT_FALSE(stored->blinded());
  EXPECT_FALSE(stored->prone());
  const auto back = DnDImportConditions::fromStored(stored);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->conditions(), Conditions{DnDConditions::ablaze});
}

TEST(DnDImportConditionsTest, EveryFlagOnListsEveryConditionButProneInTheFlagsOrder) {
  const DnDImportConditions all{.asleep = true,
                                .blinded = true,
                                .bloodied = true,
                                .charmed = true,
                                .deaf = true,
                                .exhaustion = true,
                                .frightened = true,
                                .grappled = true,
                                .incapacitated = true,
                                .invisible = true,
                                .paralyzed = true,
                                .petrified = true,
                                .poisoned = true,
                                .restrained = true,
                                .stunned = true,
                                .unconscious = true,
                                .diseased = true,
                                .ablaze = true,
                                .madness = true,
                                .stressed = true};
  const Conditions expected{
      DnDConditions::asleep,      DnDConditions::blinded,    DnDConditions::bloodied,
      DnDConditions::charmed,     DnDConditions::deafened,   DnDConditions::exhaustion,
      DnDConditions::frightened,  DnDConditions::grappled,   DnDConditions::incapacitated,
      DnDConditions::invisible,   DnDConditions::paralyzed,  DnDConditions::petrified,
      DnDConditions::poisoned,    DnDConditions::restrained, DnDConditions::stunned,
      DnDConditions::unconscious, DnDConditions::diseased,   DnDConditions::ablaze,
      DnDConditions::madness,     DnDConditions::stressed};
  EXPECT_EQ(all.conditions(), expected);
}

} // namespace
} // namespace velmora
