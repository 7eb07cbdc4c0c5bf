/*
 * Builds cards of 1000 by 700 points and checks how their action buttons start out, which position
 * a press reports and where layout puts the parts. Presses are made by calling the card's handlers
 * directly or by a simulated tap after a layout pass. A recording delegate turns each callback
 * into a string, so one list comparison covers the kind of button, its index and the order of the
 * calls.
 */
#include "framework/ui/cards/quorin_card_horz_view.h"

#include "platform/ui/testing/touch_helpers.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;

struct RecordingHorzDelegate : QuorinCardHorzViewDelegate {
  std::vector<std::string> calls;
  void horzActionPressed(std::int64_t index) override { calls.push_back("primary " + std::to_string(index)); }
  void horzSecondaryActionPressed(std::int64_t index) override {
    calls.push_back("secondary " + std::to_string(index));
  }
};

TEST(QuorinCardHorzViewTest, FirstFivePrimaryButtonsStartWithWhiteIcons) {
  QuorinCardHorzView card(Rect{{0, 0}, {1000, 700}});
  const auto buttons = card.primaryButtons();
  for (std::size_t index = 0; index < 5; ++index) {
    // The assertion ends the test when the image is absent, because the lines below dereference
    // the optional.
    ASSERT_TRUE(buttons[index]->image().has_value()) << index;
    EXPECT_FALSE(buttons[index]->image()->isEmpty()) << index;
    EXPECT_EQ(buttons[index]->image()->renderingMode(), platform::graphics::RenderingMode::alwaysTemplate);
    EXPECT_EQ(buttons[index]->tintColor(), Color::white()) << index;
  }
  EXPECT_FALSE(buttons[5]->image().has_value());
  for (const platform::ui::Button* button : card.secondaryButtons())
    EXPECT_FALSE(button->image().has_value());
}

TEST(QuorinCardHorzViewTest, ButtonsReportTheirPositionsToTheDelegateOnly) {
  QuorinCardHorzView card(Rect{{0, 0}, {1000, 700}});
  RecordingHorzDelegate delegate;
  card.delegate = &delegate;
  // The secondary button goes first and the positions differ (the third button is 2, the sixth is
  // 5), so swapped callbacks or counting from one would show up in the list.
  card.horzSecondaryButtonActionPressed(*card.horzSecondaryAction3);
  card.horzButtonActionPressed(*card.horzAction6);
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"secondary 2", "primary 5"}));
  for (std::size_t index = 0; index < 6; ++index) {
    EXPECT_EQ(card.primaryButtons()[index]->tag(), static_cast<std::int64_t>(index));
    EXPECT_EQ(card.secondaryButtons()[index]->tag(), static_cast<std::int64_t>(index));
  }

  delegate.calls.clear();
  // Without a delegate both handlers have to do nothing. The recorder is still alive here, so its
  // empty list shows that no call reached it.
  card.delegate = nullptr;
  card.horzButtonActionPressed(*card.horzAction1);
  card.horzSecondaryButtonActionPressed(*card.horzSecondaryAction1);
  EXPECT_TRUE(delegate.calls.empty());
}

TEST(QuorinCardHorzViewTest, ATapOnAPrimaryButtonReachesTheDelegate) {
  QuorinCardHorzView card(Rect{{0, 0}, {1000, 700}});
  RecordingHorzDelegate delegate;
  card.delegate = &delegate;
  card.layoutIfNeeded();
  platform::ui::input::tap(*card.horzAction2);
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"primary 1"}));
}

TEST(QuorinCardHorzViewTest, LayoutSplitsTheCardUnderItsHeaderAboveTheActions) {
  QuorinCardHorzView card(Rect{{0, 0}, {1000, 700}});
  card.layoutIfNeeded();
  const Rect left = card.leftScrollview->frame();
  const Rect right = card.rightScrollview->frame();
  EXPECT_EQ(left.width(), 500);
  EXPECT_EQ(right.minX(), 500);
  EXPECT_EQ(right.width(), 500);
  EXPECT_EQ(left.minY(), card.topView()->frame().maxY());
  EXPECT_EQ(left.maxY(), 700 - QuorinCardHorzView::kScrollviewBottom);
  EXPECT_EQ(card.horzActions->frame().maxY(), 700 - QuorinCardHorzView::kActionBottom);
  card.bottomView()->rightOne->setText(
      "Fire Breath (Recharge 5-6). The dragon exhales fire in a 60-foot cone.");
  // The text was set after the first layout, so the content has to be fitted again before its size
  // is read.
  card.fitScrollContents();
  EXPECT_EQ(card.leftScrollview->contentSize().width, 500);
  EXPECT_GT(card.leftScrollview->contentSize().height, 24) << "the bar is as high as its lines";
  EXPECT_EQ(card.bottomView()->frame().height(), card.leftScrollview->contentSize().height);
}

} // namespace
} // namespace quorin
