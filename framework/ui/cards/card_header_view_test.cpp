/*
 * Checks two card headers through their shared base, CardHeaderView, and through their own
 * members. QuorinCardTopView picks its badge title colour from the badge and its text colours from
 * the appearance, while QuorinCardFixedTopView keeps its black text and leaves the badge title
 * colour as set. The tests read results back from subviews, frames and constraint constants, and
 * build a whole vertical card where the positions of the parts matter.
 */
#include "framework/ui/cards/quorin_card_fixed_top_view.h"
#include "framework/ui/cards/quorin_card_top_view.h"
#include "framework/ui/cards/quorin_card_vert_view.h"

#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::InterfaceStyle;

// The expectations agree with the limit of 1.5 in cardTitleColor. By the WCAG formula red has a
// contrast of 4.0 with white and the accent about 3.4, so both take a white title; pale yellow has
// about 1.06 and takes black.
TEST(QuorinCardTopViewTest, BadgeTitleReadsOnTheBadgeColour) {
  QuorinCardTopView header;
  struct Case {
    const char* name;
    Color badge;
    Color title;
  };
  const std::vector<Case> cases{
      {"white", Color::white(), Color::black()},
      {"black", Color::black(), Color::white()},
      {"red", Color::fromRgb255(255, 0, 0), Color::white()},
      {"dark grey", Color::fromRgb255(60, 60, 60), Color::white()},
      {"pale yellow", Color::fromRgb255(255, 250, 200), Color::black()},
      {"accent", Color::fromRgb255(241, 90, 37), Color::white()},
  };
  // One header serves all the cases, so each badge colour must also replace the title colour that
  // the case before it left.
  for (const Case& c : cases) {
    header.bubbleColor(c.badge);
    EXPECT_EQ(header.bubble->titleColor(), c.title) << c.name;
    EXPECT_EQ(header.bubble->backgroundColor(), c.badge) << c.name;
  }
}

TEST(QuorinCardTopViewTest, BadgeTitleAndItsRemoval) {
  QuorinCardTopView header;
  header.bubbleTitle("0");
  EXPECT_EQ(header.bubble->title(), "0");
  header.bubbleTitle(std::nullopt);
  EXPECT_FALSE(header.bubble->title().has_value());
  // A colour that the contrast rule cannot give, as it yields just white or black, so a match
  // shows that the title colour was set directly.
  header.bubbleTitleColor(Color::fromRgb255(1, 2, 3));
  EXPECT_EQ(header.bubble->titleColor(), Color::fromRgb255(1, 2, 3));
}

TEST(QuorinCardTopViewTest, AbilityRowCollapsesAndReturnsInBothHeaders) {
  QuorinCardTopView header(Rect{{0, 0}, {390, 300}});
  QuorinCardFixedTopView fixed(Rect{{0, 0}, {390, 300}});
  // Hiding the row is not enough: its height and the gap must drop to 0 too, or 60 + 8 points
  // would stay empty. The frame is read with no layout call in between, so shouldShowStats has to
  // bring it up to date itself.
  for (CardHeaderView* view : std::initializer_list<CardHeaderView*>{&header, &fixed}) {
    view->shouldShowStats(false);
    EXPECT_TRUE(view->stats->isHidden());
    EXPECT_EQ(view->statsHeight->constant(), 0);
    EXPECT_EQ(view->stackSpacing->constant(), 0);
    EXPECT_EQ(view->stats->frame().height(), 0);
    view->shouldShowStats(true);
    EXPECT_FALSE(view->stats->isHidden());
    EXPECT_EQ(view->statsHeight->constant(), 60);
    EXPECT_EQ(view->stackSpacing->constant(), 8);
    EXPECT_EQ(view->stats->frame().height(), 60);
    view->shouldShowLeftLowerLabel(false);
    EXPECT_TRUE(view->leftLowerLabel->isHidden());
    view->shouldShowLeftLowerLabel(true);
    EXPECT_FALSE(view->leftLowerLabel->isHidden());
  }
}

TEST(QuorinCardTopViewTest, PartsFollowEachOtherWhenTheCardTakesItsContentHeight) {
  QuorinCardVertView card;
  QuorinCardTopView& header = *card.topView();
  header.leftOne->setText("Armor Class 19");
  header.leftLowerLabel->setText("Legendary Resistance");
  header.shouldShowStats(true);
  const double height = card.fittingHeight(390);
  // The parts need not share a superview, so their frames are compared only after conversion to
  // the header's coordinates.
  const auto inHeader = [&header](platform::ui::View* view) {
    return view->convertRect(view->bounds(), &header);
  };
  const double barTop = inHeader(header.barOne).minY();
  // The bar starts 8 below whichever ends lower: with the stack ending at 90 and the sub-bubble at
  // 70, it starts at 98.
  EXPECT_EQ(barTop, std::max(inHeader(header.stack).maxY(), inHeader(header.subbubble).maxY()) + 8);
  EXPECT_EQ(inHeader(header.stats).height(), 60);
  EXPECT_EQ(header.frame().height(), inHeader(header.stats).maxY() + 16);
  EXPECT_LT(height, 600) << "the card is as high as its content";
}

TEST(QuorinCardTopViewTest, TextColoursFollowTheAppearanceOnlyInTheCardHeader) {
  platform::foundation::ScopedUserDefaults defaults;
  for (const auto& [style, expected] :
       {std::pair{InterfaceStyle::dark, Color::white()}, std::pair{InterfaceStyle::light, Color::black()}}) {
    // The style is set before the headers are built, so this covers the colours a new header
    // starts with, not a change of style on an existing one.
    platform::ui::ScopedInterfaceStyle scoped(style);
    QuorinCardTopView header;
    QuorinCardFixedTopView fixed;
    for (platform::ui::Label* label : header.leftLabels())
      EXPECT_EQ(label->textColor(), expected);
    EXPECT_EQ(header.name->textColor(), expected);
    EXPECT_EQ(header.subtitle->textColor(), expected);
    EXPECT_EQ(header.leftLowerLabel->textColor(), expected);
    EXPECT_EQ(header.barOne->backgroundColor(), expected);
    EXPECT_EQ(fixed.name->textColor(), Color::black());
    EXPECT_EQ(fixed.leftSix->textColor(), Color::black());
    EXPECT_EQ(fixed.barOne->backgroundColor(), Color::black());
  }
}

TEST(QuorinCardFixedTopViewTest, BadgeColourLeavesTheTitleColour) {
  QuorinCardFixedTopView fixed;
  // Neither black nor white, so its survival shows that no contrast rule ran; a white badge would
  // have turned the title black.
  fixed.bubble->setTitleColor(Color::fromRgb255(10, 20, 30));
  fixed.bubbleColor(Color::white());
  EXPECT_EQ(fixed.bubble->backgroundColor(), Color::white());
  EXPECT_EQ(fixed.bubble->titleColor(), Color::fromRgb255(10, 20, 30));
  // An ASSERT, as the next line dereferences the pointer and must not run on null.
  ASSERT_NE(fixed.bubbleLabel, nullptr);
  EXPECT_TRUE(fixed.bubbleLabel->isDescendantOf(fixed.bubble));
}

} // namespace
} // namespace quorin
