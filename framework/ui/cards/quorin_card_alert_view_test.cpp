/*
 * Checks the card alert through its public members: how action lists become buttons, what the
 * delegate hears, how much room the rows take and how each form is sized. Most tests share a
 * phone-sized view that has not been switched to either form. Many first ask for horz() after
 * configuring the view, so they also cover the replay of queued changes; the vertical row beside
 * it shows the direct path. The layout tests at the end build views of their own, because their
 * sizes differ.
 */
#include "framework/ui/cards/quorin_card_alert_view.h"

#include "platform/foundation/user_defaults.h"
#include "platform/ui/testing/touch_helpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace quorin {
namespace {

using Action = QuorinCardActions;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Button;

// Records calls as text in order of arrival, with a prefix for the row, so one comparison checks
// the row, the action and the order together.
struct RecordingAlertViewDelegate : QuorinCardAlertViewDelegate {
  std::vector<std::string> calls;
  void actionPressed(const QuorinCardActions& type) override { calls.push_back("primary " + type.proper()); }
  void secondaryActionPressed(const QuorinCardActions& type) override {
    calls.push_back("secondary " + type.proper());
  }
};

struct AlertViewFixture : ::testing::Test {
  // Declared before the view, so it is in place when the view's constructor runs and is destroyed
  // after the view.
  platform::foundation::ScopedUserDefaults defaults;
  QuorinCardAlertView view{Rect{{0, 0}, {390, 844}}};
  RecordingAlertViewDelegate delegate;

  void SetUp() override { view.delegate = &delegate; }

  // Reads by button index, not by place in the stack, so entry 0 is the button for the first
  // action.
  static std::vector<bool> hidden(const std::array<Button*, 6>& row) {
    std::vector<bool> found;
    for (const Button* button : row)
      found.push_back(button->isHidden());
    return found;
  }
};

// The horizontal form is first built by the horz() call below, after the list was set, so its row
// comes from the replayed change.
TEST_F(AlertViewFixture, ADismissOnlyRowShowsOneCancelButtonInBothCards) {
  view.configureActionButtons({Action::dismiss});
  const std::vector<bool> oneShown{false, true, true, true, true, true};
  EXPECT_EQ(hidden(view.vertAction), oneShown);
  EXPECT_EQ(hidden(view.horz()->primaryButtons()), oneShown);
  for (Button* button : {view.vertAction[0], view.horz()->horzAction1}) {
    ASSERT_TRUE(button->image().has_value());
    EXPECT_EQ(button->image()->pixels(), Action(Action::dismiss).icon().pixels());
    EXPECT_EQ(button->title(), "");
    EXPECT_EQ(button->backgroundColor(), Color::fromRgb255(241, 90, 37)) << "no card colour: the accent";
    EXPECT_EQ(button->tintColor(), Color::white());
    EXPECT_EQ(button->imageEdgeInsets(), (platform::graphics::EdgeInsets{5, 5, 5, 5}));
  }
}

// Each row first gets a list that shows buttons, so the empty list has something to hide. The
// horizontal primary row replays both lists at once; by the time of the secondary lists the form
// exists and is changed directly.
TEST_F(AlertViewFixture, AnEmptyListLeavesNoButtonOfAnEarlierListShowing) {
  const std::vector<bool> noneShown(6, true);
  view.configureActionButtons({Action::dismiss});
  view.configureActionButtons({});
  EXPECT_EQ(hidden(view.vertAction), noneShown);
  EXPECT_EQ(hidden(view.horz()->primaryButtons()), noneShown);
  view.configureSecondaryActionButtons({Action::pencil, Action::trash});
  view.configureSecondaryActionButtons({});
  EXPECT_EQ(hidden(view.vertSecondaryAction), noneShown);
  EXPECT_EQ(hidden(view.horz()->secondaryButtons()), noneShown);
}

TEST_F(AlertViewFixture, TitledGapAndIconButtonsShowInListOrderAndReportTheirActions) {
  // The first list leaves traces the second must clear: button 0 had an icon and becomes titled,
  // button 1 had an icon and becomes a gap, button 2 was hidden and must show again.
  view.configureActionButtons({Action::dismiss, Action::roll});
  view.configureActionButtons({Action::titled("Roll"), Action::space, Action::dismiss});
  for (platform::ui::StackView* stack : {view.vertActionStack, view.horz()->horzActionStack}) {
    const auto& arranged = stack->arrangedSubviews();
    // Tags stay with their buttons, so tags 0, 1, 2 in stack order prove that inserting at the
    // front ended in list order.
    ASSERT_GE(arranged.size(), 3u);
    EXPECT_EQ(arranged[0]->tag(), 0);
    EXPECT_EQ(arranged[1]->tag(), 1);
    EXPECT_EQ(arranged[2]->tag(), 2);
  }
  for (const auto& row : {view.vertAction, view.horz()->primaryButtons()}) {
    EXPECT_EQ(row[0]->title(), "Roll");
    EXPECT_FALSE(row[0]->image().has_value());
    EXPECT_EQ(row[0]->contentEdgeInsets(), (platform::graphics::EdgeInsets{0, 16, 0, 16}));
    EXPECT_EQ(row[1]->alpha(), 0) << "the gap keeps its place, invisible";
    EXPECT_EQ(row[1]->backgroundColor(), Color::clear());
    EXPECT_EQ(row[2]->alpha(), 1);
    EXPECT_FALSE(row[2]->isHidden());
    EXPECT_TRUE(row[3]->isHidden());
  }
  view.layoutIfNeeded();
  // The tap goes through the button's own handler and its tag 0, while the next call enters where
  // the horizontal card reports. Both look up the same list, so index 2 is dismiss and the gap at
  // index 1 still counts.
  platform::ui::input::tap(*view.vertAction[0]);
  view.horzActionPressed(2);
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"primary text (Roll)", "primary dismiss"}));
}

// A light card needs black on it and a dark one white; the pale yellow case shows that it is
// lightness that counts, not being exactly white.
TEST_F(AlertViewFixture, CardColourDecidesTheTitleAndIconColour) {
  struct Case {
    Color card;
    Color text;
  };
  for (const Case& c :
       {Case{Color::white(), Color::black()}, Case{Color::fromRgb255(20, 30, 90), Color::white()},
        Case{Color::fromRgb255(255, 250, 200), Color::black()}}) {
    // Colour first, then the list: configureActionButtons has to pick up the stored colour and not
    // fall back to the accent.
    view.setActionButtons(c.card);
    view.configureActionButtons({Action::titled("Edit"), Action::trash});
    // This covers hidden and never configured buttons too, whose colours come from
    // setActionButtons alone. In the first round the call also builds the horizontal form, which
    // replays the colour and the list; in later rounds the changes reach it directly.
    for (Button* button : view.actionsArray()) {
      EXPECT_EQ(button->backgroundColor(), c.card);
      EXPECT_EQ(button->tintColor(), c.text);
    }
    EXPECT_EQ(view.vertAction[0]->titleColor(), c.text);
    EXPECT_EQ(view.horz()->horzAction2->tintColor(), c.text);
  }
  EXPECT_EQ(view.actionsArray().size(), 24u);
}

// The room depends on the call, not on the list: the constants change for an empty list, while the
// row itself waits for a list with actions.
TEST_F(AlertViewFixture, SecondaryActionsMakeRoomEvenWhenEmpty) {
  EXPECT_TRUE(view.secondaryActionStack->isHidden());
  view.configureSecondaryActionButtons({});
  EXPECT_EQ(view.primaryActionsBottomConstraint->constant(), 82);
  EXPECT_EQ(view.vertScrollviewBottomConstraint->constant(), 132);
  EXPECT_EQ(view.horz()->horzActionBottomConstraint->constant(), 64);
  EXPECT_EQ(view.horz()->horzLeftScrollviewBottomConstraint->constant(), 82);
  EXPECT_EQ(view.horz()->horzRightScrollviewBottomConstraint->constant(), 82);
  EXPECT_TRUE(view.secondaryActionStack->isHidden()) << "an empty list shows no row";

  view.configureSecondaryActionButtons({Action::pencil, Action::titled("Edit")});
  EXPECT_FALSE(view.secondaryActionStack->isHidden());
  const std::vector<bool> twoShown{false, false, true, true, true, true};
  EXPECT_EQ(hidden(view.vertSecondaryAction), twoShown);
  EXPECT_EQ(hidden(view.horz()->secondaryButtons()), twoShown);
  // Index 1 from the vertical row and index 0 from the horizontal entry point must both be looked
  // up in the secondary list.
  view.secondaryVertButtonActionPressed(*view.vertSecondaryAction[1]);
  view.horzSecondaryActionPressed(0);
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"secondary text (Edit)", "secondary pencil"}));
}

// Three ways to report nothing: index 3 is past a list of one, index 0 is past an empty secondary
// list, and the last index is valid but has no delegate to go to.
TEST_F(AlertViewFixture, TapsOutsideTheListOrWithoutADelegateReportNothing) {
  view.configureActionButtons({Action::add});
  view.horzActionPressed(3);
  view.horzSecondaryActionPressed(0);
  view.delegate = nullptr;
  view.horzActionPressed(0);
  EXPECT_TRUE(delegate.calls.empty());
}

TEST_F(AlertViewFixture, PullingTheVerticalCardFarDownDismisses) {
  view.layoutIfNeeded();
  // Exactly at the limit nothing happens; one point further dismisses. No actions were configured,
  // so the report does not come from the list.
  view.vertScrollview->setContentOffset({0, -175});
  EXPECT_TRUE(delegate.calls.empty());
  view.vertScrollview->setContentOffset({0, -176});
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"primary dismiss"}));
}

TEST_F(AlertViewFixture, OnlyOneCardFormShows) {
  // A secondary action is needed for the second half: switchToVertical shows that row only when
  // its list is not empty.
  view.configureSecondaryActionButtons({Action::trash});
  view.switchToHorizontal();
  EXPECT_TRUE(view.secondaryActionStack->isHidden());
  EXPECT_FALSE(view.horz()->isHidden());
  EXPECT_TRUE(view.vertScrollview->isHidden());
  EXPECT_TRUE(view.vertActions->isHidden());
  view.switchToVertical();
  EXPECT_FALSE(view.secondaryActionStack->isHidden());
  EXPECT_TRUE(view.horz()->isHidden());
  EXPECT_FALSE(view.vertScrollview->isHidden());
  EXPECT_FALSE(view.vertActions->isHidden());
}

// The two sizes fall on either side of the width limit: 390 - 32 = 358 stays below 600, while 820
// - 32 = 788 is cut to 600.
TEST(QuorinCardAlertViewLayoutTest, VerticalCardSitsInItsScrollViewOnPhoneAndTablet) {
  struct Case {
    platform::graphics::Size size;
    double cardWidth;
  };
  for (const Case& c : {Case{{390, 844}, 358}, Case{{820, 1180}, 600}}) {
    QuorinCardAlertView view(Rect{{0, 0}, c.size});
    // Both forms built before the layout (a form is built when first asked for).
    view.horz();
    view.layoutIfNeeded();
    // The layout pass has already built and fitted the vertical form through fitVerticalCard, so
    // vert() just returns it here.
    const Rect card = view.vert()->frame();
    EXPECT_EQ(card.width(), c.cardWidth);
    EXPECT_EQ(card.midX(), c.size.width / 2);
    EXPECT_EQ(card.minY(), QuorinCardAlertView::kVertTop);
    EXPECT_GT(card.height(), 0);
    // The scroll content ends 16 below the card, so its height is 40 + card height + 16.
    EXPECT_EQ(view.vertScrollview->contentSize().height, card.maxY() + QuorinCardAlertView::kVertMargin);
    EXPECT_EQ(view.vertActions->frame().maxY(), c.size.height - QuorinCardAlertView::kPrimaryActionsBottom);
    EXPECT_EQ(view.vertActions->frame().height(), 48);
    // A margin of 24 on each side takes 48 from both width and height.
    EXPECT_EQ(view.horz()->frame(), (Rect{{24, 24}, {c.size.width - 48, c.size.height - 48}}));
  }
}

// A host fills both forms while one shows and fits them; the hidden one is fitted to what it shows
// when the card switches to it, as if it had been filled while showing.
TEST(QuorinCardAlertViewLayoutTest, TheFormFilledWhileHiddenFitsItsContentWhenItShows) {
  // Takes the base type, so the same text goes into either form. The unbroken run of 60 letters,
  // the long line and the line breaks make the height depend on the width the form is measured at.
  const auto fill = [](QuorinCardView& form) {
    platform::ui::Label& body = *form.bottomView()->rightOne;
    body.setNumberOfLines(0);
    body.setText(std::string(60, 'x') +
                 " flurry of blows, patient defence, step of the wind\n"
                 "deflect missiles\nslow fall\nextra attack\nstunning strike\nevasion\nstillness of mind");
  };
  // Returns a view with both forms filled while the chosen one shows. The vert() and horz() calls
  // build the hidden form on demand, and fitVerticalCard does nothing when the horizontal form is
  // the one showing.
  const auto filledWhile = [&](bool vertical) {
    auto view = std::make_unique<QuorinCardAlertView>(Rect{{0, 0}, {820, 1180}});
    vertical ? view->switchToVertical() : view->switchToHorizontal();
    fill(*view->vert());
    fill(*view->horz());
    view->fitVerticalCard();
    view->horz()->fitScrollContents();
    return view;
  };
  const auto vertical = [](QuorinCardAlertView& view) {
    return std::pair(view.vert()->frame(), view.vertScrollview->contentSize());
  };
  const auto horizontal = [](QuorinCardAlertView& view) {
    return std::pair(view.horz()->leftScrollview->contentSize(), view.horz()->rightScrollview->contentSize());
  };
  // These two were filled while visible and serve as the expected sizes for the forms filled while
  // hidden.
  const auto shownVertical = filledWhile(true);
  const auto shownHorizontal = filledWhile(false);
  const auto empty = std::make_unique<QuorinCardAlertView>(Rect{{0, 0}, {820, 1180}});
  empty->switchToVertical();
  // Guards the comparisons below: if the text did not change the height, equal frames would prove
  // nothing about fitting.
  EXPECT_GT(shownVertical->vert()->frame().height(), empty->vert()->frame().height())
      << "the text makes it taller";

  // The vertical form was hidden when filled and skipped its fit, so its frame and content size
  // must come from the switch itself. The view's width stays the same throughout.
  const auto laterVertical = filledWhile(false);
  laterVertical->switchToVertical();
  EXPECT_EQ(vertical(*laterVertical), vertical(*shownVertical));
  // The reverse case compares the content sizes of both scroll views in the horizontal form, since
  // its own frame is fixed by margins and would not show a missed fit.
  const auto laterHorizontal = filledWhile(true);
  laterHorizontal->switchToHorizontal();
  EXPECT_EQ(horizontal(*laterHorizontal), horizontal(*shownHorizontal));
}

} // namespace
} // namespace quorin
