/*
 * Takes the vertical, horizontal and fixed cards through the empty look, measuring, appearance
 * colours and corner rounding. fill puts a header into the state of a card with data; the
 * expectEmpty helpers then check both what the empty look changes and what it leaves alone. The
 * vertical and horizontal cards share their checks through the QuorinCardView interface, while the
 * fixed card, whose parts are plain members, is checked separately.
 */
#include "framework/ui/cards/quorin_card_fixed_vert_view.h"
#include "framework/ui/cards/quorin_card_horz_view.h"
#include "framework/ui/cards/quorin_card_vert_view.h"

#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::InterfaceStyle;

// A header as its host fills it: every optional part showing.
void fill(CardHeaderView& header) {
  header.name->setText("Ancient Red Dragon");
  header.subtitle->setText("Gargantuan dragon");
  header.leftLowerLabel->setText("Legendary actions");
  for (platform::ui::Label* label : header.leftLabels())
    label->setText("Speed 40 ft.");
  header.bubbleTitle("24");
  // Neither white nor black, the two colours a contrast choice would give, so expectEmptyHeader
  // can tell that the empty look left the badge title alone.
  header.bubble->setTitleColor(Color::fromRgb255(9, 9, 9));
  header.shouldShowStats(true);
}

void expectEmptyHeader(const CardHeaderView& header) {
  EXPECT_EQ(header.name->text(), "No Results");
  EXPECT_EQ(header.bubble->title(), "0");
  EXPECT_EQ(header.bubble->backgroundColor(), Color::fromRgb255(241, 90, 37));
  EXPECT_EQ(header.bubble->titleColor(), Color::fromRgb255(9, 9, 9)) << "the badge title colour stays";
  EXPECT_TRUE(header.subtitle->isHidden());
  EXPECT_TRUE(header.subbubble->isHidden());
  EXPECT_TRUE(header.leftLowerLabel->isHidden());
  EXPECT_EQ(header.leftLowerLabel->text(), "");
  EXPECT_TRUE(header.stats->isHidden());
  // Hiding the row is not enough: its height constraint must drop to zero too, or a gap would
  // remain.
  EXPECT_EQ(header.statsHeight->constant(), 0);
  for (const platform::ui::Label* label : header.leftLabels())
    EXPECT_TRUE(label->isHidden());
}

void expectEmptyBottom(const QuorinCardBottomView& bottom) {
  EXPECT_EQ(bottom.rightOne->text(),
            "There are no results for the filter/search parameters that you currently have selected.");
  EXPECT_EQ(bottom.rightTwo->text(), "");
  EXPECT_EQ(bottom.rightThree->text(), "");
}

TEST(QuorinCardVertViewTest, EmptyLookAndBackBothCardForms) {
  QuorinCardVertView vert(Rect{{0, 0}, {390, 700}});
  QuorinCardHorzView horz(Rect{{0, 0}, {1000, 700}});
  for (QuorinCardView* card : std::initializer_list<QuorinCardView*>{&vert, &horz}) {
    fill(*card->topView());
    // Gives the bottom bar a line that the empty look has to erase.
    card->bottomView()->rightTwo->setText("CR 24");
  }
  vert.setUpVertForEmpty();
  horz.setUpHorzForEmpty();
  for (QuorinCardView* card : std::initializer_list<QuorinCardView*>{&vert, &horz}) {
    expectEmptyHeader(*card->topView());
    expectEmptyBottom(*card->bottomView());
    // Reverses a single step of the empty look, the detail lines; the checks after the inner loop
    // show that other parts remain hidden.
    card->resetHidden();
    for (const platform::ui::Label* label : card->topView()->leftLabels())
      EXPECT_FALSE(label->isHidden());
    EXPECT_TRUE(card->topView()->subtitle->isHidden()) << "the host shows the subtitle again";
    EXPECT_TRUE(card->topView()->subbubble->isHidden());
  }
}

// A card measured without its ability row, lower text or detail lines fits what it shows: the
// empty stacks take no height, so the bottom bar sits under the header.
TEST(QuorinCardVertViewTest, HiddenOptionalPartsTakeNoRoomWhenMeasured) {
  // One pass with the six detail lines and one without; the trace says which of them failed.
  for (const bool linesShown : {true, false}) {
    SCOPED_TRACE(linesShown);
    QuorinCardVertView card(Rect{{0, 0}, {358, 600}});
    fill(*card.topView());
    card.topView()->shouldShowStats(false);
    card.topView()->shouldShowLeftLowerLabel(false);
    setLeftLabelsHidden(*card.topView(), !linesShown);
    card.bottomView()->rightOne->setText("A short body.");
    // Leaves the card laid out at this width, so the header's frame can be read below without
    // another layout pass.
    const double height = card.fittingHeight(358);
    EXPECT_GT(height, 100);
    // The card's own frame is 600 high, so a smaller result shows that the content was measured
    // and not the frame.
    EXPECT_LT(height, 600);
    EXPECT_LT(card.topView()->frame().height(), 400);
  }
}

TEST(QuorinCardVertViewTest, FixedCardEmptyLookKeepsItsBottomLabel) {
  QuorinCardFixedVertView card(Rect{{0, 0}, {390, 600}});
  fill(*card.topView);
  card.bottomLabel->setText("Source: Basic Rules");
  card.setUpVertForEmpty();
  expectEmptyHeader(*card.topView);
  EXPECT_EQ(card.bottomLabel->text(), "Source: Basic Rules");
  // The fixed card's version takes the hidden state as an argument, so both directions are tried.
  card.resetHidden(false);
  for (const platform::ui::Label* label : card.topView->leftLabels())
    EXPECT_FALSE(label->isHidden());
  card.resetHidden(true);
  for (const platform::ui::Label* label : card.topView->leftLabels())
    EXPECT_TRUE(label->isHidden());
}

TEST(QuorinCardVertViewTest, CardColoursFollowTheAppearanceExceptTheFixedCard) {
  platform::foundation::ScopedUserDefaults defaults;
  struct Case {
    InterfaceStyle style;
    Color card;
    Color text;
  };
  for (const Case& c : {Case{InterfaceStyle::dark, Color::fromRgb255(53, 65, 71), Color::white()},
                        Case{InterfaceStyle::light, Color::white(), Color::black()}}) {
    // Kept in an optional so that reset() can end the override in the middle of the loop body
    // while the cards live on.
    std::optional<platform::ui::ScopedInterfaceStyle> scoped(std::in_place, c.style);
    // The cards choose their colours in their constructors, so they have to be made while the
    // override is in force.
    QuorinCardVertView vert;
    QuorinCardHorzView horz;
    QuorinCardFixedVertView fixed;
    EXPECT_EQ(vert.contentView->backgroundColor(), c.card);
    EXPECT_EQ(horz.contentView->backgroundColor(), c.card);
    EXPECT_EQ(fixed.contentView->backgroundColor(), Color::white());
    for (platform::ui::Label* label :
         {vert.bottomView()->rightOne, vert.bottomView()->rightTwo, vert.bottomView()->rightThree})
      EXPECT_EQ(label->textColor(), c.text);
    // A bar keeps its colours when the appearance changes later.
    scoped.reset();
    // Starting the opposite style makes sure the appearance really differs from the one the cards
    // were made in, whatever the default is.
    platform::ui::ScopedInterfaceStyle flipped(c.style == InterfaceStyle::dark ? InterfaceStyle::light
                                                                               : InterfaceStyle::dark);
    EXPECT_EQ(vert.bottomView()->rightOne->textColor(), c.text);
    EXPECT_EQ(vert.contentView->backgroundColor(), c.card);
  }
}

TEST(QuorinCardVertViewTest, CardsRoundTheirCornersAtEveryLayoutPass) {
  // The radius is a fixed 25 points and does not scale: the 120 by 80 card gets the same one as
  // the large card.
  for (const Rect frame : {Rect{{0, 0}, {390, 700}}, Rect{{0, 0}, {120, 80}}}) {
    QuorinCardVertView vert(frame);
    QuorinCardHorzView horz(frame);
    vert.layoutIfNeeded();
    horz.layoutIfNeeded();
    EXPECT_EQ(vert.layer().cornerRadius(), 25);
    EXPECT_TRUE(vert.clipsToBounds());
    EXPECT_EQ(horz.layer().cornerRadius(), 25);
    EXPECT_TRUE(horz.clipsToBounds());
  }
  // The fixed card keeps square corners. Its label must get some height from its text and start no
  // higher than the header's lower edge.
  QuorinCardFixedVertView fixed(Rect{{0, 0}, {390, 700}});
  fixed.bottomLabel->setText("One line");
  fixed.layoutIfNeeded();
  EXPECT_EQ(fixed.layer().cornerRadius(), 0);
  EXPECT_GT(fixed.bottomLabel->frame().height(), 0);
  EXPECT_GE(fixed.bottomLabel->frame().minY(), fixed.topView->frame().maxY());
}

} // namespace
} // namespace quorin
