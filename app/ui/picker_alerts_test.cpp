/*
 * Drives three picker alerts through taps on rows and bottom buttons and records what their
 * callbacks receive. The school and ability pickers only toggle on a row tap and answer when they
 * are closed, while the source type picker answers and closes on the tap itself. Callbacks append
 * to a list, so a test can tell no answer, one answer and an empty answer apart.
 */
#include "app/ui/quorin_school_of_magic_picker_alert.h"
#include "app/ui/quorin_source_type_alert.h"
#include "app/ui/quorin_stat_picker_alert.h"

#include "alert/quorin_alert_button_list_view.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "framework/support/settings.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDSourceType;
using quorin::DnDSpellSchools;
using quorin::DnDStats;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertShape;

class PickerAlerts : public quorin_alert::testing::AlertScreenTest {
protected:
  template <class Alert>
  Alert& show(std::unique_ptr<Alert> alert) {
    Alert& presented = QuorinAlert::present(std::move(alert), &root());
    shown = &presented;
    settle();
    // The reference is good only while the alert is open; `shown` turns null by itself and can be
    // asked afterwards.
    return presented;
  }
  void pressBottom(QuorinAlertButton button) { tapButton(shown, button); }
  void press(const std::string& row) {
    tap(row);
    settle();
  }
  // One flag per row, in row order; an alert without a result reads as an empty list.
  std::vector<bool> flags() { return shown->getBoolArrayResult().value_or(std::vector<bool>{}); }
  bool isOpen() const { return !shown.isNull(); }

  QPointer<QuorinAlert> shown;
};

// Illusion is tapped before Evocation, yet the answer lists Evocation first, as the options do.
TEST_F(PickerAlerts, SchoolsComeBackInOptionOrderWhenClosed) {
  std::vector<std::vector<DnDSpellSchools>> answers;
  auto& alert = show(QuorinSchoolOfMagicPickerAlert::make(
      {}, DnDSpellSchools::allCases(),
      [&](const std::vector<DnDSpellSchools>& schools) { answers.push_back(schools); }));
  // Eight schools give the padded shape; the next test shows that three give the square one.
  EXPECT_EQ(alert.view->shape, QuorinAlertShape::padded);
  EXPECT_EQ(flags(), std::vector<bool>(8, false));
  EXPECT_EQ(alert.view->buttonListModule->activeColors.at(2),
            DnDSpellSchools(DnDSpellSchools::divination).color());
  EXPECT_EQ(alert.schoolNames.size(), 8u);
  snapshot("schools");
  press("Illusion");
  press("Evocation");
  EXPECT_TRUE(isOpen()) << "a school only toggles";
  EXPECT_TRUE(answers.empty());
  pressBottom(QuorinAlertButton::singleIcon);
  EXPECT_FALSE(isOpen());
  // Stops the test before `answers[0]` is read from an empty list.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0],
            (std::vector<DnDSpellSchools>{DnDSpellSchools::evocation, DnDSpellSchools::illusion}));
}

// Necromancy is selected but not among the three options, so it sets no flag; Illusion, the third
// option, starts on and is tapped off.
TEST_F(PickerAlerts, FewSchoolsStaySquareAndClosingWithNoneOnAnswersEmpty) {
  std::vector<std::vector<DnDSpellSchools>> answers;
  const std::vector<DnDSpellSchools> three{DnDSpellSchools::abjuration, DnDSpellSchools::evocation,
                                           DnDSpellSchools::illusion};
  auto& alert = show(QuorinSchoolOfMagicPickerAlert::make(
      {DnDSpellSchools::illusion, DnDSpellSchools::necromancy}, three,
      [&](const std::vector<DnDSpellSchools>& schools) { answers.push_back(schools); }));
  EXPECT_EQ(alert.view->shape, QuorinAlertShape::square);
  EXPECT_EQ(flags(), (std::vector<bool>{false, false, true}));
  press("Illusion");
  // A tap beside the alert answers as the close button does.
  alert.didTappedOnBackgroundView();
  settle();
  // This is one answer that is itself empty, not a lack of answers.
  EXPECT_EQ(answers, std::vector<std::vector<DnDSpellSchools>>{{}});
}

// `any` has no row of its own, so only the second of the six flags starts on.
TEST_F(PickerAlerts, AbilitiesStartFromTheSelectionAndToggleAllFlipsThem) {
  std::vector<std::vector<DnDStats>> answers;
  show(QuorinStatPickerAlert::make(std::vector<DnDStats>{DnDStats::dexterity, DnDStats::any},
                                   [&](const std::vector<DnDStats>& stats) { answers.push_back(stats); }));
  EXPECT_EQ(shown->view->shape, QuorinAlertShape::padded);
  EXPECT_EQ(flags(), (std::vector<bool>{false, true, false, false, false, false}));
  press("Toggle"); // one is on: all off
  EXPECT_EQ(flags(), std::vector<bool>(6, false));
  // With none on, the same row turns all of them on; a single row that is on is enough for it to
  // clear them.
  press("Toggle");
  EXPECT_EQ(flags(), std::vector<bool>(6, true));
  // Takes strength out again, which leaves the five abilities expected below.
  press("Strength");
  EXPECT_TRUE(answers.empty());
  pressBottom(QuorinAlertButton::singleTextRightIconIcon);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0],
            (std::vector<DnDStats>{DnDStats::dexterity, DnDStats::constitution, DnDStats::intelligence,
                                   DnDStats::wisdom, DnDStats::charisma}));
}

// The refused case stands last, so its permissions message cannot still be on screen while another
// case checks that there is none.
TEST_F(PickerAlerts, SourceTypeAnswersAtOnceAndQuorinOnlyForAdministrators) {
  struct Case {
    const char* row;
    bool admin;
    std::optional<DnDSourceType> expected;
  };
  const Case cases[] = {
      {"Official", false, DnDSourceType::canon},
      {"Homebrew", false, DnDSourceType::homebrew},
      {"Quorin", true, DnDSourceType::quorin},
      {"Quorin", false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + (c.admin ? " admin" : ""));
    // The setting lives outside the alert, so each case writes it before the alert is made.
    quorin::setBoolSetting(c.admin, "isAdmin");
    std::vector<DnDSourceType> answers;
    show(QuorinSourceTypeAlert::make([&](DnDSourceType type) { answers.push_back(type); }));
    press(c.row);
    EXPECT_FALSE(isOpen());
    // A refused choice closes the alert as well, but calls nothing.
    EXPECT_EQ(answers.empty(), !c.expected);
    if (c.expected) {
      EXPECT_EQ(answers.at(0), *c.expected);
    }
    EXPECT_EQ(shows(QuorinSourceTypeAlert::kPermissionsMessage), !c.expected);
    if (!c.expected) snapshot("permissions");
  }
}

// Unlike the school picker, closing here gives no answer at all, not even an empty one.
TEST_F(PickerAlerts, SourceTypeCloseButtonChoosesNothing) {
  std::vector<DnDSourceType> answers;
  show(QuorinSourceTypeAlert::make([&](DnDSourceType type) { answers.push_back(type); }));
  pressBottom(QuorinAlertButton::singleIcon);
  EXPECT_FALSE(isOpen());
  EXPECT_TRUE(answers.empty());
}

} // namespace
