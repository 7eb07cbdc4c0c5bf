#include "pages/vlo_page_control.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QWindow>
#include <QtTest/qtestkeyboard.h>

#include "pages/vlo_page_control_delegate.h"
#include "pages/vlo_thumb_slider.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/button.h"
#include "platform/ui/font_library.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/layout_engine.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/testing/screen_test_fixture.h"

namespace vlo {
namespace {

using platform::foundation::ScopedUserDefaults;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::ControlEvent;
using platform::ui::LayoutAttribute;
using platform::ui::LayoutEngine;

class RecordingControlDelegate : public VLOPageControlDelegate {
public:
  void VLOPageControlMoveLeft() override { calls.emplace_back("left"); }
  void VLOPageControlMoveRight() override { calls.emplace_back("right"); }
  void VLOPageControlThumbPressed() override { calls.emplace_back("thumb"); }
  void VLOPageControlTotalPagesPressed() override { calls.emplace_back("total"); }
  std::vector<std::string> calls;
};

// Active constraints that tie the left cover's width to the row's.
std::size_t leftWidthConstraints(const VLOPageControl& control) {
  std::size_t count = 0;
  for (const auto& constraint : LayoutEngine::shared().constraintsOf(control.leftButton)) {
    const auto& terms = constraint->terms();
    const auto isWidthOf = [](const platform::ui::LayoutConstraint::Term& term,
                              const platform::ui::View* view) {
      return term.anchor.view() == view && term.anchor.attribute() == LayoutAttribute::width;
    };
    if (constraint->isActive() && terms.size() == 2 && isWidthOf(terms[0], control.leftButton) &&
        isWidthOf(terms[1], control.actionStack))
      ++count;
  }
  return count;
}

TEST(VLOThumbSliderTest, NumberSitsOnTheThumbInTheBoldFace) {
  ScopedUserDefaults scoped;
  platform::ui::FontLibrary::registerBundledFonts();
  scoped.defaults().set("defaultFontFamily", "Montserrat");
  VLOThumbSlider slider(Rect(0, 0, 300, 40));
  EXPECT_EQ(slider.level, 19);
  slider.level = 3;
  slider.setValue(0.25);
  slider.layoutSubviews();
  const Rect thumb = slider.thumbRect(slider.bounds(), slider.trackRect(slider.bounds()), 0.25);
  EXPECT_EQ(slider.thumbTextLabel->text(), "3");
  EXPECT_EQ(slider.thumbTextLabel->frame(), thumb);
  EXPECT_EQ(slider.thumbTextLabel->font().fontName(), "Montserrat-Bold");
  EXPECT_DOUBLE_EQ(slider.thumbTextLabel->font().pointSize(), thumb.height() * 0.375);
  EXPECT_EQ(slider.thumbTextLabel->textColor(), Color::white());
  // The number follows the thumb at the next layout.
  slider.setValue(0.75);
  slider.layoutSubviews();
  EXPECT_GT(slider.thumbTextLabel->frame().origin.x, thumb.origin.x);
  EXPECT_DOUBLE_EQ(slider.layer().shadowOpacity(), 0.3);
  EXPECT_FALSE(slider.layer().masksToBounds());
}

TEST(VLOThumbSliderTest, TrackIsEightPointsHighAndRaised) {
  VLOThumbSlider slider;
  for (double height : {20.0, 40.0, 90.0}) {
    const Rect bounds(0, 0, 200, height);
    const Rect standard = slider.Slider::trackRect(bounds);
    const Rect track = slider.trackRect(bounds);
    EXPECT_DOUBLE_EQ(track.height(), 8) << height;
    EXPECT_DOUBLE_EQ(track.origin.y, standard.origin.y - 4) << height;
    EXPECT_DOUBLE_EQ(track.origin.x, standard.origin.x);
    EXPECT_DOUBLE_EQ(track.width(), standard.width());
  }
}

TEST(VLOPageControlTest, NewControlShowsPageOneOfTenInTheMiddle) {
  VLOPageControl control(Rect(0, 0, 400, 44));
  EXPECT_DOUBLE_EQ(control.slider->value(), 0.5);
  EXPECT_EQ(control.slider->level, 1);
  EXPECT_EQ(control.totalPages->text(), "10");
  EXPECT_EQ(control.totalPages->textColor(), Color::black());
  EXPECT_EQ(control.slider->thumbTextColor, Color::black());
  EXPECT_EQ(control.slider->minimumTrackTintColor(), Color::white());
  EXPECT_EQ(control.slider->thumbTintColor(), Color::white());
}

// The form gives the control 44 points; the ring and its cover must stay whole at either end.
TEST(VLOPageControlTest, ThumbAndItsCoverLieInsideTheControl) {
  VLOPageControl control(Rect(0, 0, 400, 44));
  control.layoutIfNeeded();
  for (const double percentage : {0.0, 0.5, 1.0}) {
    control.setPercentage(percentage);
    const Rect area = control.slider->bounds();
    const Rect thumb = control.slider->thumbRect(area, control.slider->trackRect(area), percentage);
    const Rect cover = control.thumbTracker->frame();
    for (const auto& [inner, outer] : {std::pair{thumb, area}, std::pair{cover, control.bounds()}}) {
      EXPECT_GE(inner.minY(), outer.minY()) << percentage;
      EXPECT_LE(inner.maxY(), outer.maxY()) << percentage;
      EXPECT_GE(inner.minX(), outer.minX()) << percentage;
      EXPECT_LE(inner.maxX(), outer.maxX()) << percentage;
    }
  }
}

TEST(VLOPageControlTest, LeftCoverFollowsThePercentageWithOneConstraint) {
  VLOPageControl control(Rect(0, 0, 400, 44));
  control.layoutIfNeeded();
  const double row = control.actionStack->frame().width();
  ASSERT_GT(row, 0);
  for (double percentage : {0.0, 0.375, 1.0, 0.5}) {
    control.setPercentage(percentage);
    control.layoutIfNeeded();
    EXPECT_NEAR(control.leftButton->frame().width(), row * percentage, 1e-6) << percentage;
    EXPECT_EQ(leftWidthConstraints(control), 1u) << percentage;
    // The thumb cover stays over the thumb.
    const Rect thumb = control.slider->thumbRect(
        control.slider->bounds(), control.slider->trackRect(control.slider->bounds()), percentage);
    EXPECT_DOUBLE_EQ(control.thumbTracker->frame().origin.x, thumb.origin.x + 0.1875 * 400) << percentage;
    EXPECT_DOUBLE_EQ(control.thumbTracker->frame().origin.y, 0);
  }
}

TEST(VLOPageControlTest, NumbersAndColoursReachTheSlider) {
  VLOPageControl control(Rect(0, 0, 400, 44));
  control.setThumb(12);
  EXPECT_EQ(control.slider->thumbTextLabel->text(), "12");
  control.setThumbText(Color::fromRgb255(10, 20, 30));
  EXPECT_EQ(control.slider->thumbTextLabel->textColor(), Color::fromRgb255(10, 20, 30));
  EXPECT_EQ(control.slider->thumbTextColor, Color::fromRgb255(10, 20, 30));
  control.setTotal(7);
  EXPECT_EQ(control.totalPages->text(), "7");
  control.setTotalText(Color::white());
  EXPECT_EQ(control.totalPages->textColor(), Color::white());
  control.setColor(Color::fromRgb255(241, 90, 37));
  EXPECT_EQ(control.slider->minimumTrackTintColor(), Color::fromRgb255(241, 90, 37));
  EXPECT_EQ(control.slider->thumbTintColor(), Color::fromRgb255(241, 90, 37));
}

TEST(VLOPageControlTest, CoversReportToTheDelegate) {
  VLOPageControl control(Rect(0, 0, 400, 44));
  // Without a delegate a tap is dropped.
  control.leftButton->sendActions(ControlEvent::touchUpInside);
  RecordingControlDelegate delegate;
  control.delegate = &delegate;
  control.leftButton->sendActions(ControlEvent::touchUpInside);
  control.rightButton->sendActions(ControlEvent::touchUpInside);
  control.thumbTracker->sendActions(ControlEvent::touchUpInside);
  control.lastButton->sendActions(ControlEvent::touchUpInside);
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"left", "right", "thumb", "total"}));
}

class PageControlKeysTest : public platform::ui::testing::ScreenTest {};

// From the keyboard, Tab reaches the covers a tap reaches, never the slider under them, whose arrows
// moved its thumb and turned no page; Space on the right cover turns to the next page.
TEST_F(PageControlKeysTest, TabReachesTheCoversAndSpaceTurnsThePage) {
  auto& control = root().view()->add<VLOPageControl>(Rect(0, 700, 390, 44));
  RecordingControlDelegate delegate;
  control.delegate = &delegate;
  control.setPercentage(0);
  settle();
  QWindow* keys = window().nativeWindow().windowHandle();
  std::vector<platform::ui::View*> reached;
  for (int tab = 0; tab < 4; ++tab) {
    QTest::keyClick(keys, Qt::Key_Tab);
    settle(0.3);
    reached.push_back(platform::ui::KeyFocus::focused());
  }
  EXPECT_EQ(std::ranges::count(reached, control.slider), 0);
  ASSERT_NE(std::ranges::find(reached, control.rightButton), reached.end());
  for (int tab = 0; tab < 8 && platform::ui::KeyFocus::focused() != control.rightButton; ++tab) {
    QTest::keyClick(keys, Qt::Key_Tab);
    settle(0.3);
  }
  QTest::keyClick(keys, Qt::Key_Space);
  settle(0.3);
  EXPECT_EQ(delegate.calls, std::vector<std::string>{"right"});
}

} // namespace
} // namespace vlo
