// The play-times editor over a fresh store: the weekday rows, editing and deleting a day's time,
// and what is stored after each change, including the times no row shows.

#include "app/campaigns/play_times/campaign_play_times_alert.h"

#include "app/campaigns/play_times/vl_play_time_edit_alert.h"
#include "app/store/core_data_manager.h"
#include "app/store/testing/scoped_store.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/view_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Texts = std::vector<std::string>;

// Indexed by dayOfWeek, 0 for Sunday to 6 for Saturday; an empty slot's row shows exactly this
// text.
const Texts kWeekdays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The five values of a stored time as plain data, so that whole lists can be compared with
// EXPECT_EQ.
struct StoredTime {
  std::int16_t day, hour, minute;
  bool isPM, shouldRemind;
  friend bool operator==(const StoredTime&, const StoredTime&) = default;
};

class PlayTimesTest : public platform::ui::testing::ScreenTest {
protected:
  // The insert is in the constructor body because it needs store_ built and must come after
  // campaign_ has been set to its nullptr default.
  PlayTimesTest() { campaign_ = store_.context().insert<Campaign>(); }

  // Writes to the store directly, past the editor's day check, so that a test can create a second
  // Monday or a time on day 9.
  void storeTime(const StoredTime& row) {
    auto* time = store_.context().insert<PlayTime>();
    (void)time->setDayOfWeek(row.day);
    (void)time->setHour(row.hour);
    (void)time->setMinute(row.minute);
    (void)time->setIsPM(row.isPM);
    (void)time->setShouldRemind(row.shouldRemind);
    (void)campaign_->addToPlayTimes(time);
  }

  // Reads the campaign itself and not the editor's schedule, so a change that only reached the
  // rows would not pass.
  std::vector<StoredTime> stored() const {
    std::vector<StoredTime> rows;
    for (const PlayTime* time : campaign_->playTimes())
      rows.push_back({time->dayOfWeek(), time->hour(), time->minute(), time->isPM(), time->shouldRemind()});
    // Sorting makes the expected lists independent of the order in which the campaign gives its
    // times. AM and PM are not part of the key, so 7:30 PM comes before 9:00 AM on the same day.
    std::ranges::sort(rows, {},
                      [](const StoredTime& row) { return std::tuple(row.day, row.hour, row.minute); });
    return rows;
  }

  // Times must be stored before this call: the editor reads its schedule in its constructor and
  // would not notice a row added later.
  CampaignPlayTimesAlert& openEditor() {
    auto& editor = root().view()->add<CampaignPlayTimesAlert>(*campaign_);
    editor.show();
    settle();
    return editor;
  }

  // Opens the day's edit alert from the editor and gives it.
  VLPlayTimeEditAlert& editDay(CampaignPlayTimesAlert& editor, std::int64_t day) {
    // The day is opened directly through the editor's method, without a press on its row, and the
    // alert is then looked up on the screen.
    editor.editDay(day);
    settle();
    auto* alert = findVisible<VLPlayTimeEditAlert>();
    EXPECT_NE(alert, nullptr);
    return *alert;
  }

  testing::ScopedStore store_;
  Campaign* campaign_ = nullptr;
};

TEST_F(PlayTimesTest, RowsShowEachWeekdayOrItsTime) {
  EXPECT_EQ(playTimeRows(PlayTimeSchedule::of(*campaign_).slots).texts, kWeekdays);
  EXPECT_EQ(playTimeRows(PlayTimeSchedule::of(*campaign_).slots).active, std::vector<bool>(7, false));

  storeTime({1, 7, 30, true, false});
  storeTime({1, 9, 0, false, false}); // a second Monday: not shown
  storeTime({9, 3, 0, false, false}); // outside the week: not shown
  storeTime({6, 2, 5, false, false});
  // Of the four stored times, the 7:30 PM one fills slot 1 and the Saturday one slot 6. The other
  // Monday finds its slot taken and day 9 has no slot, so these two make up the unshown count.
  const PlayTimeSchedule schedule = PlayTimeSchedule::of(*campaign_);
  const PlayTimeRows rows = playTimeRows(schedule.slots);
  Texts expected = kWeekdays;
  expected[1] = "Monday at 7:30 PM";
  expected[6] = "Saturday at 2:5 AM";
  EXPECT_EQ(rows.texts, expected);
  EXPECT_EQ(rows.active, (std::vector<bool>{false, true, false, false, false, false, true}));
  EXPECT_EQ(schedule.unshown.size(), 2u);
}

TEST_F(PlayTimesTest, SavingKeepsTheTimesNoRowShows) {
  storeTime({1, 7, 30, true, true});
  storeTime({1, 9, 0, false, false});
  storeTime({9, 3, 15, false, false});
  PlayTimeSchedule schedule = PlayTimeSchedule::of(*campaign_);
  // The slots hold shared pointers, so this changes the time inside the schedule and leaves its
  // minute, PM and reminder as they were loaded.
  schedule.slots[1]->hour = 8;
  schedule.slots[3] = std::make_shared<VLPlayTime>(VLPlayTime{3, 6, 45, true, false});
  ASSERT_TRUE(savePlayTimes(schedule, *campaign_));
  // Two filled slots and two unshown times make four. Saving deletes and inserts again, so this
  // also checks that the second Monday and day 9 came through with their values.
  EXPECT_EQ(stored(), (std::vector<StoredTime>{{1, 8, 30, true, true},
                                               {1, 9, 0, false, false},
                                               {3, 6, 45, true, false},
                                               {9, 3, 15, false, false}}));
  // Nothing may be left pending: the save has to write its deletes and inserts, not just make them
  // in the context.
  EXPECT_FALSE(store_.context().hasChanges());
}

TEST_F(PlayTimesTest, ConfirmingATimeStoresItAndFillsItsRow) {
  CampaignPlayTimesAlert& editor = openEditor();
  for (const std::string& day : kWeekdays)
    EXPECT_TRUE(shows(day)) << day;
  snapshot("empty");
  VLPlayTimeEditAlert& alert = editDay(editor, 1);
  EXPECT_TRUE(shows("What time do you play on Monday?"));
  snapshot("edit-monday");
  alert.confirm({6, 0, 2, 1}); // 7, ":", 30, PM
  settle();
  // The reminder is false because confirm does not set it and the time is new.
  EXPECT_EQ(stored(), (std::vector<StoredTime>{{1, 7, 30, true, false}}));
  EXPECT_TRUE(shows("Monday at 7:30 PM"));
  EXPECT_EQ(playTimeRows(editor.schedule().slots).active[1], true);

  // A new time saved without turning the wheel takes hour 1.
  editDay(editor, 4).confirm({0, 0, 0, 0});
  settle();
  // The rows are sorted by day, so the last one is Thursday's, behind Monday's.
  EXPECT_EQ(stored().back(), (StoredTime{4, 1, 0, false, false}));
  EXPECT_TRUE(shows("Thursday at 1:00 AM"));

  // Without four wheels nothing changes.
  editDay(editor, 2).confirm({1, 0});
  settle();
  // Still Monday and Thursday: confirm returns before it touches Tuesday's new time or calls the
  // completion.
  EXPECT_EQ(stored().size(), 2u);
}

TEST_F(PlayTimesTest, EditsKeepTheReminderAndDeletingEmptiesTheRow) {
  storeTime({5, 8, 15, true, true});
  CampaignPlayTimesAlert& editor = openEditor();
  EXPECT_TRUE(shows("Friday at 8:15 PM"));
  // Row 9 is hour 10 and row 3 is minute 45, so 8:15 PM becomes 10:45 PM and, with the second
  // edit, 10:45 AM. The second edit starts from the slot the first one left, and the reminder has
  // to survive both.
  editDay(editor, 5).confirm({9, 0, 3, 1});
  settle();
  editDay(editor, 5).confirm({9, 0, 3, 0});
  settle();
  EXPECT_EQ(stored(), (std::vector<StoredTime>{{5, 10, 45, false, true}}));

  // Cancel closes and changes nothing.
  editDay(editor, 5).pressed(quorin_alert::QuorinAlertButton::threeIconsCenter);
  settle();
  EXPECT_EQ(findVisible<VLPlayTimeEditAlert>(), nullptr);
  EXPECT_EQ(stored().size(), 1u);

  // "No" keeps the edit alert open; "Yes" deletes the time and empties its row.
  editDay(editor, 5).pressed(quorin_alert::QuorinAlertButton::threeIconsLeft);
  settle();
  EXPECT_TRUE(shows("Are you sure you want to delete this play time?"));
  tap("No");
  settle();
  ASSERT_NE(findVisible<VLPlayTimeEditAlert>(), nullptr);
  // "No" closed the question alone, so the same edit alert can be asked to delete again.
  findVisible<VLPlayTimeEditAlert>()->pressed(quorin_alert::QuorinAlertButton::threeIconsLeft);
  settle();
  tap("Yes");
  settle();
  EXPECT_EQ(findVisible<VLPlayTimeEditAlert>(), nullptr);
  EXPECT_TRUE(stored().empty());
  EXPECT_TRUE(shows("Friday"));
  // The slot itself must be empty, not just the row's text back to the weekday name.
  EXPECT_FALSE(playTimeRows(editor.schedule().slots).active[5]);
}

} // namespace
} // namespace velmora
