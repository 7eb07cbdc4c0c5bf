// The roll-table tile creator over a fresh store with a main DM screen: the pages the combination
// choice shows, the option list, the coverage test, the checks, the stored members and rows, the
// child creator's report, and the refusal of a combination table that would hold itself.

#include "app/creators/tiles/custom_roll_table_vc.h"

#include "alert/quorin_alert.h"
#include "app/creators/creator_screen_test_fixture.h"
#include "app/creators/creator_storyboard.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/ui/creator/creator_scenes.h"
#include "app/ui/store_failure_alert.h"
#include "app/universal/dm_tiles/stored_roll_table.h"
#include "app/writers/dm_screen_tile_writers.h"
#include "platform/foundation/log.h"
#include "platform/store/testing/fault_vfs.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using velmora::testing::storedRecords;

// One option's span of faces. An empty upper bound stands for the single face `lower`: on a d4,
// {1, empty}, {2, empty} and {3, 4} together count as full coverage.
struct Range {
  std::int64_t lower;
  std::optional<std::int64_t> upper;
};

// Builds a table in memory without checking the spans, so a test can pass a die of no faces, gaps,
// overlaps or a reversed range. "Result" is the title of the results column, not a tile name, and
// each option's text carries its lower bound, with no nested table.
std::shared_ptr<VLCustomRollTable> tableOf(std::int64_t faces, const std::vector<Range>& ranges) {
  auto table = std::make_shared<VLCustomRollTable>("Result", faces,
                                                   std::vector<std::shared_ptr<VLCustomRollTableOption>>{});
  for (const Range& range : ranges)
    table->options.push_back(std::make_shared<VLCustomRollTableOption>(
        range.lower, range.upper, "Result " + std::to_string(range.lower), nullptr));
  return table;
}

// Binds the shared creator fixture to this creator and its record type. The member pointer names
// the field of a screen option that holds the stored roll table.
class RollTableCreatorTest : public testing::TileCreatorTest<CustomRollTableVC, CDMSRollTable> {
protected:
  RollTableCreatorTest()
      : TileCreatorTest("test.roll.table.creator", scene::rollTableCreatorNavigation,
                        &UVLDMScreenOption::customRollTable) {}

  // A stored plain d4 table, or a combination of `members`.
  CDMSRollTable* storedTable(const std::string& name, const std::vector<CDMSRollTable*>& members = {}) {
    std::vector<UVLDMScreenOption> options;
    for (CDMSRollTable* member : members)
      options.push_back({.isCustom = true, .customRollTable = member});
    // The d4 table is built in either case, but it goes to the writer only when there are no
    // members. A combination is written with a null table and its member options instead.
    const auto table = tableOf(4, {{1, 4}});
    auto stored = saveRollTableTile(nullptr, {name, "", 0, 0}, members.empty() ? table.get() : nullptr,
                                    !members.empty(), options);
    // A fatal ASSERT needs a void function, so a failed write is recorded here and the caller gets
    // null.
    EXPECT_TRUE(stored);
    return stored ? *stored : nullptr;
  }

  // Wraps a stored table as the universal object that `tempTables` holds and
  // `didCreateScreenOption` receives.
  UVLObjectPtr member(CDMSRollTable* table) {
    return UVLDMScreenOption{.isCustom = true, .customRollTable = table}.uvlObject();
  }

  // Calls the picker's selection callback directly: row 1 is the combination table, row 0 the
  // plain one. The creator must already be open, because the result of `pickerPane()` is
  // dereferenced without a check.
  void chooseCombination(bool combination) {
    creator_->combinationTableWrapper.VLOPickerPaneDidSelect(*pickerPane(), combination ? 1 : 0);
    settle();
  }

  // Null when the creator has no such page or the page holds no picker.
  vlo::VLOPickerPane* pickerPane() {
    vlo::VLOPage* page = creator_->vloPages->getPageAt(DMSRTPages(DMSRTPages::combinationTable).index());
    return page != nullptr ? platform::ui::findSubview<vlo::VLOPickerPane>(*page) : nullptr;
  }

  // Saves, expecting `refusal`, and closes its alert.
  void expectRefusal(const std::string& refusal, const std::string& pageTitle) {
    // A missing alert ends this helper but not the calling test, which goes on to its next step.
    // The alert has to be closed before the page title is checked, since a refusal also leaves the
    // creator on the page that needs the correction.
    creator_->validateCreation();
    settle();
    QuorinAlert* alert = alertShowing(refusal);
    ASSERT_NE(alert, nullptr) << refusal;
    press(alert, QuorinAlertButton::singleIcon);
    EXPECT_TRUE(shows(pageTitle)) << refusal;
  }
};

// Coverage is about faces, not the number of options. Overlaps (1-4 with 3-6) and spans past the
// die (9-12 on a d6) do no harm, while 1-19 on a d20 fails for the missing 20. With {3, 1} and {1,
// 2} on a d3, the reversed span covers nothing, so face 3 stays open. A die of zero or negative
// faces is never covered, although no face is left out.
TEST(RollTableCoverage, EveryFaceOfTheDieMustBeCovered) {
  const struct {
    std::int64_t faces;
    std::vector<Range> ranges;
    bool covers;
  } cases[] = {
      {6, {{1, 2}, {3, 4}, {5, 6}}, true},
      {6, {{1, 2}, {5, 6}}, false},
      {6, {{1, 4}, {3, 6}}, true},
      {6, {{1, 6}, {9, 12}}, true},
      {4, {{1, std::nullopt}, {2, std::nullopt}, {3, 4}}, true},
      {20, {{1, 19}}, false},
      {6, {}, false},
      {0, {{0, 1}}, false},
      {-3, {{1, 2}}, false},
      {3, {{3, 1}, {1, 2}}, false},
  };
  for (const auto& c : cases) {
    CustomRollTableVC creator;
    creator.tempTable = tableOf(c.faces, c.ranges);
    EXPECT_EQ(creator.coversAllRollOptions(), c.covers)
        << c.faces << " faces, " << c.ranges.size() << " options";
  }
  // A creator that was neither opened nor given a table must answer false rather than fail.
  CustomRollTableVC none;
  EXPECT_FALSE(none.coversAllRollOptions());
}

TEST_F(RollTableCreatorTest, TheChoiceShowsEitherTheOptionsOrTheMembersAndKeepsBoth) {
  open();
  EXPECT_TRUE(shows("Add roll options to your table here"));
  EXPECT_TRUE(shows("1d20 - Result"));
  EXPECT_TRUE(shows("Table Header - 20 total option(s)"));
  // An empty index means the page is hidden. The option page and the member page take turns at
  // position 2, so the review page stays last.
  EXPECT_EQ(creator_->visibleIndex("tables"), std::nullopt);
  EXPECT_EQ(creator_->visibleIndex("tableCreation"), 2);
  EXPECT_EQ(creator_->visibleIndex("review"), 6);

  // Assigning `tempTable` directly bypasses the option editor, so the list pane and the review
  // have to be refreshed by hand.
  creator_->tempTable = tableOf(8, {{1, 4}, {5, std::nullopt}});
  creator_->refreshListPane(DMSRTPages::tableCreation, true);
  chooseCombination(true);
  EXPECT_EQ(creator_->visibleIndex("tableCreation"), std::nullopt);
  EXPECT_EQ(creator_->visibleIndex("tables"), 2);
  EXPECT_TRUE(shows("This table will roll once on the following tables: None"));
  CDMSRollTable* gems = storedTable("Gems");
  creator_->didCreateScreenOption(member(gems));
  settle();
  EXPECT_TRUE(shows("roll table 1"));
  EXPECT_TRUE(shows("This table will roll once on the following tables: Gems"));
  // A second report of a table by the same name is refused.
  creator_->didCreateScreenOption(member(storedTable(" GEMS ")));
  settle();
  EXPECT_TRUE(shows("You already have this table in your list."));
  // The second table is a separate record whose name differs from "Gems" in case and outer spaces
  // alone. The match therefore goes by the trimmed, case-blind name and not by the record.
  EXPECT_EQ(creator_->tempTables.size(), 1U);

  chooseCombination(false);
  EXPECT_EQ(creator_->visibleIndex("tableCreation"), 2);
  EXPECT_TRUE(shows("1d8 - Result"));
  // The table has two options, 1-4 and 5, yet the header reads 8: the total follows the faces of
  // the die.
  EXPECT_TRUE(shows("Table Header - 8 total option(s)"));
  EXPECT_TRUE(shows("1-4"));
  EXPECT_EQ(creator_->tempTables.size(), 1U);
}

// Each step repairs the previous refusal just enough to reach the next one: no options at all,
// then 1-19 on a d20 with face 20 missing.
TEST_F(RollTableCreatorTest, TheChecksRefuseInTheirOrder) {
  open();
  creator_->basics.name = "Weather";
  creator_->tempTable = tableOf(20, {});
  expectRefusal("Please give your roll table some content!", "Table Creation");
  creator_->tempTable = tableOf(20, {{1, 19}});
  expectRefusal("Please make sure you cover all possible roll options!", "Table Creation");
  // The plain table still lacks face 20, but a combination is judged by its members, so the
  // complaint moves to the empty member list.
  chooseCombination(true);
  expectRefusal("Please add some other roll tables to this combination table.", "Tables");
  EXPECT_TRUE(storedRecords<CDMSRollTable>().empty());
}

TEST_F(RollTableCreatorTest, ACombinationStoresItsMembersInOrderAndAPlainTableItsRows) {
  CDMSRollTable* weather = storedTable("Weather");
  CDMSRollTable* wind = storedTable("Wind");
  open();
  creator_->basics.name = "Travel Day";
  chooseCombination(true);
  // Wind was stored after Weather but is listed first, so the later comparison proves that member
  // order comes from `tempTables` and not from the order of storing.
  creator_->tempTables = {member(wind), member(weather)};
  creator_->validateCreation();
  settle();
  CDMSRollTable* travel = nullptr;
  // The save hands no record back to the test, so the new table is found by name among the three
  // stored ones.
  for (CDMSRollTable* table : storedRecords<CDMSRollTable>())
    if (table->name() == "Travel Day") travel = table;
  ASSERT_NE(travel, nullptr);
  EXPECT_TRUE(travel->isMultitieredTable());
  EXPECT_TRUE(travel->rows().empty());
  EXPECT_EQ(travel->multitierTables(), (std::vector<CDMSRollTable*>{wind, weather}));

  // Made plain again: the members go and the rows come.
  open(travel);
  EXPECT_TRUE(creator_->isCombination());
  EXPECT_EQ(creator_->tempTables.size(), 2U);
  chooseCombination(false);
  creator_->tempTable = tableOf(6, {{1, 3}, {4, 6}});
  creator_->validateCreation();
  settle();
  // `travel` is still the same record: an edit rewrites the stored table in place rather than
  // replacing it.
  EXPECT_FALSE(travel->isMultitieredTable());
  EXPECT_TRUE(travel->multitierTables().empty());
  const auto read = customRollTableFrom(*travel);
  EXPECT_EQ(read->type, 6);
  ASSERT_EQ(read->options.size(), 2U);
  EXPECT_EQ(read->options[1]->lower, 4);
}

// The title of a stored table's results column, as its header row's second cell holds it.
std::string storedColumnTitle(const CDMSRollTable& table) {
  for (const CDMSTableRow* row : table.rows())
    if (row->order() == 0)
      for (const CDMSTableRowEntry* cell : row->entries())
        if (cell->order() == 1) return cell->content().value_or("");
  // Differs from the empty string returned for a title cell without content, so a missing header
  // row or cell can be told apart in a failure.
  return "no title";
}

// Opened from the DM screen and saved on the review page with nothing changed, a tile keeps the
// title of its results column, whatever the tile is called.
TEST_F(RollTableCreatorTest, AnUnchangedSaveKeepsTheTitleOfTheResultsColumn) {
  // The tile's name and the column's title differ in both cases, so a save that wrote one in place
  // of the other would be caught.
  const struct {
    const char* tile;
    const char* column;
    std::int64_t faces;
  } cases[] = {{"What the Nets Bring Up", "Result", 20}, {"Tide Pools", "Sea creature", 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tile);
    // Face 1 and then 2 up to the last face cover the whole die, so the coverage check lets the
    // unchanged save through.
    auto table = tableOf(c.faces, {{1, std::nullopt}, {2, c.faces}});
    table->name = c.column;
    auto stored = saveRollTableTile(nullptr, {c.tile, "", 0, 0}, table.get(), false, {});
    ASSERT_TRUE(stored);
    CDMSRollTable* tile = *stored;
    ASSERT_EQ(storedColumnTitle(*tile), c.column);

    open(tile);
    tapOnPage(*creator_, "review", "Save");
    EXPECT_FALSE(isOpen()) << "the save did not close the creator";
    EXPECT_EQ(tile->name(), c.tile);
    EXPECT_EQ(storedColumnTitle(*tile), c.column);
    const auto read = customRollTableFrom(*tile);
    EXPECT_EQ(read->title(), c.column);
    EXPECT_EQ(read->type, c.faces);
    EXPECT_EQ(read->options.size(), 2U);
  }
}

// An edit saved on a full disk is told once, by the creator, and leaves the tile as it was stored, on
// the DM screens too.
TEST_F(RollTableCreatorTest, ASaveOnAFullDiskIsToldOnceAndLeavesTheTileAsItWas) {
  platform::store::testing::FaultVfs& faults = platform::store::testing::FaultVfs::instance();
  testing::ScopedStore full{{.vfs = platform::store::testing::FaultVfs::kName}};
  // The fixture's main screen belongs to the earlier store, so this store needs its own before a
  // tile can be written.
  main_ = full.context().insert<Screen>();
  ASSERT_TRUE(main_->setIsMain(true));
  CDMSRollTable* tile = storedTable("Weather");
  // Nothing may be pending before the edit; otherwise the same check after the failed save would
  // say nothing about that save.
  ASSERT_FALSE(full.context().hasChanges());
  open(tile);
  // With the general store alert installed, a failure reported twice would show its "Not Saved
  // Yet" beside the creator's own message.
  installStoreFailureAlert();
  faults.fillDisk(true);
  {
    platform::foundation::LogCapture console; // "Unresolved error ..."
    tapOnPage(*creator_, "review", "Save");
  }
  // The fault instance and the failure reporter are shared beyond this test, so both are reset
  // before the checks, where a fatal one could return early.
  faults.fillDisk(false);
  CoreDataStack::setFailureReporter(nullptr);
  EXPECT_TRUE(isOpen());
  EXPECT_NE(findPart("This Roll Table could not be saved: "), nullptr);
  EXPECT_FALSE(shows("Not Saved Yet"));
  EXPECT_FALSE(full.context().hasChanges());
  // Reading from the reopened store shows what reached the disk. Records are fetched afresh, as
  // `tile` belongs to the context before the reopening. The one option is the 1-4 span from
  // `storedTable`.
  full.reopen();
  ASSERT_EQ(storedRecords<CDMSRollTable>().size(), 1U);
  EXPECT_EQ(customRollTableFrom(*storedRecords<CDMSRollTable>().front())->options.size(), 1U);
}

TEST_F(RollTableCreatorTest, AChildCreatorMakesANewMemberAfterTheTickedOnes) {
  CDMSRollTable* gems = storedTable("Gems");
  open();
  chooseCombination(true);
  // The ticked tables are passed along because the picker's selection must become the member list
  // before the child opens; the child's table is then appended after them.
  creator_->keepSelectionAndCreateTable({member(gems)});
  settle();
  auto* childNavigation =
      dynamic_cast<platform::ui::NavigationController*>(navigation_->presentedViewController());
  ASSERT_NE(childNavigation, nullptr);
  auto* child = dynamic_cast<CustomRollTableVC*>(childNavigation->topViewController());
  ASSERT_NE(child, nullptr);
  // The child starts as a plain table even though its parent is a combination.
  EXPECT_FALSE(child->isCombination());
  child->basics.name = "Coins";
  child->tempTable = tableOf(2, {{1, 2}});
  child->validateCreation();
  settle();
  ASSERT_EQ(creator_->tempTables.size(), 2U);
  EXPECT_EQ(creator_->tempTables[0]->name(), "Gems");
  EXPECT_EQ(creator_->tempTables[1]->name(), "Coins");
  EXPECT_TRUE(shows("This table will roll once on the following tables: Gems, Coins"));
}

// The chain is Outermost, Outer, Inner, so Outermost reaches Inner at the second level. Making
// Inner a combination that holds Outermost would close the loop.
TEST_F(RollTableCreatorTest, ACombinationNeverHoldsItselfThroughItsMembers) {
  CDMSRollTable* inner = storedTable("Inner");
  CDMSRollTable* outer = storedTable("Outer", {inner});
  CDMSRollTable* outermost = storedTable("Outermost", {outer});
  CDMSRollTable* other = storedTable("Other");
  EXPECT_TRUE(rollTableReaches(*outermost, *inner));
  EXPECT_FALSE(rollTableReaches(*inner, *outermost));

  // Editing the inner table: neither it nor the tables that hold it are offered.
  open(inner);
  EXPECT_EQ(creator_->offeredTables(), (std::vector<CDMSRollTable*>{other}));
  // A member that holds it (as a child creator could hand back) is refused at the save.
  chooseCombination(true);
  // Setting the members directly goes around the filtered picker, which leaves the check at the
  // save to catch the loop. Other is harmless, but its presence does not rescue the list.
  creator_->tempTables = {member(other), member(outermost)};
  expectRefusal("A combination table cannot roll on itself. Please remove the tables that contain this one.",
                "Tables");
  EXPECT_FALSE(inner->isMultitieredTable());
  // The creator stays open after the refusal, so dropping the offending member is enough for the
  // same edit to be stored.
  creator_->tempTables = {member(other)};
  creator_->validateCreation();
  settle();
  EXPECT_EQ(inner->multitierTables(), (std::vector<CDMSRollTable*>{other}));
}

} // namespace
} // namespace velmora
