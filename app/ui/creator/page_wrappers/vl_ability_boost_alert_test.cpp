// The ability-bonus sheet over a window: what a new and an edited bonus show, the Any mode, the
// pickers' answers, the refusal of a bonus with too few abilities, and delete with its question.

#include "app/ui/creator/page_wrappers/vl_ability_boost_alert.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "platform/ui/picker_view.h"
#include "platform/ui/subview_search.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDStats;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;

class AbilityBoostAlertTest : public quorin_alert::testing::AlertScreenTest {
protected:
  void open(const std::optional<VLAbilityBoost>& previous) {
    alert = &VLAbilityBoostAlert::present(
        root(), previous, [this](const VLAbilityBoost& boost) { saved.push_back(boost.readableText()); },
        [this] { ++deleted; });
    settle();
  }

  /// Turns the wheel of the picker showing `title` to `row` and closes it by a tap beside it.
  void pick(std::string_view title, std::int64_t row) {
    QuorinAlert* picker = alertShowing(title);
    ASSERT_NE(picker, nullptr) << title;
    auto* wheel = platform::ui::findSubview<platform::ui::PickerView>(*picker);
    ASSERT_NE(wheel, nullptr);
    wheel->selectRow(row, 0, false);
    picker->didTappedOnBackgroundView();
    settle();
  }

  using AlertScreenTest::press;
  void press(std::string_view text) {
    tap(text);
    settle();
  }

  QPointer<VLAbilityBoostAlert> alert;
  std::vector<std::string> saved;
  int deleted = 0;
};

TEST_F(AbilityBoostAlertTest, ANewBonusIsBuiltFromItsPickersAndSaved) {
  open(std::nullopt);
  EXPECT_TRUE(shows("+1"));
  EXPECT_TRUE(shows("1 Unique"));
  EXPECT_TRUE(shows("Any stat"));
  press("+1");
  ASSERT_TRUE(shows("What ability score bonus do the stats you picked get?"));
  pick("Bonus", 1);
  EXPECT_TRUE(shows("+2"));
  press("Any");
  // Spreading the points: the points read as points and "1 Unique" is dimmed.
  EXPECT_TRUE(shows("2 pts."));
  EXPECT_EQ(alert->numStats, 0);
  press("1 Unique");
  pick("# Stats", 1);
  EXPECT_EQ(alert->numStats, 2);
  EXPECT_TRUE(shows("+2"));
  press("Save");
  EXPECT_EQ(saved, std::vector<std::string>{"+2 to 2 unique ability scores"});
  EXPECT_TRUE(alert.isNull());
}

TEST_F(AbilityBoostAlertTest, TooFewAbilitiesAreRefusedWithTheSheetKeptOpen) {
  open(VLAbilityBoost(1, 3, {DnDStats::strength, DnDStats::dexterity}));
  EXPECT_TRUE(shows("STR, DEX"));
  EXPECT_TRUE(shows("3 Unique"));
  press("Update");
  EXPECT_TRUE(shows("Invalid"));
  EXPECT_TRUE(saved.empty());
  ASSERT_FALSE(alert.isNull());
  press(alertShowing("Invalid"), QuorinAlertButton::singleIcon);
  press("Cancel");
  EXPECT_TRUE(alert.isNull());
  EXPECT_TRUE(saved.empty());
}

TEST_F(AbilityBoostAlertTest, DeletingAnEditedBonusAsksFirst) {
  open(VLAbilityBoost(2, 1, {DnDStats::wisdom}));
  press("Delete");
  QuorinAlert* question = alertShowing("Are you sure you want to delete this ability score increase?");
  ASSERT_NE(question, nullptr);
  press(question, QuorinAlertButton::doubleTextLeft);
  EXPECT_EQ(deleted, 0);
  ASSERT_FALSE(alert.isNull());
  press("Delete");
  question = alertShowing("Are you sure you want to delete this ability score increase?");
  ASSERT_NE(question, nullptr);
  press(question, QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(deleted, 1);
  EXPECT_TRUE(alert.isNull());
  EXPECT_TRUE(saved.empty());
}

} // namespace
} // namespace velmora
