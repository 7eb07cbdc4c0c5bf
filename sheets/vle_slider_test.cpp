/*
 * Checks the slider row through its cell: partial content updates, the geometry of the thumb and
 * its text, the press report, and the colours under both appearances. Layout is run by hand before
 * frames or the thumb text are read, because setUp stores values and only requests a layout.
 */
#include "sheets/vle_slider.h"

#include <gtest/gtest.h>

#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "sheets/sheet_test_support.h"
#include "sheets/vle_sheet.h"

namespace vle {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::InterfaceStyle;
using platform::ui::ScopedInterfaceStyle;

using testing::kRed;

// The style and defaults come before the cell, so the view is built under the light style whatever
// ran earlier.
class SliderTest : public ::testing::Test {
protected:
  SliderTest() { cell.setFrame(Rect(0, 0, 400, 113)); }
  VLESlider& view() { return *cell.child; }

  platform::foundation::ScopedUserDefaults defaults;
  ScopedInterfaceStyle style{InterfaceStyle::light};
  VLECellSlider cell;
};

TEST_F(SliderTest, ContentKeysChangeOnlyWhatTheyName) {
  cell.setUp({{"title", std::string("Hit points")},
              {"subtitle", std::string("12 / 20")},
              {"percentage", 0.6F},
              {"color", kRed}});
  // The slider holds a float, so the expected value must be the float 0.6F, about 0.60000002 as a
  // double; plain 0.6 would not match.
  EXPECT_DOUBLE_EQ(view().slider->value(), 0.6F);
  EXPECT_EQ(view().slider->minimumTrackTintColor(), kRed);
  EXPECT_EQ(view().slider->customSliderTint, kRed);
  EXPECT_EQ(view().slider->maximumTrackTintColor(), Color::fromRgb255(241, 242, 246));

  // Names two keys only, one of them with an unsupported type, so title, colour and value must all
  // survive from the first call.
  cell.setUp({{"sliderThumbTitle", std::string("12")}, {"percentage", std::int64_t{1}}});
  cell.layoutIfNeeded();
  // The level reaches the label during the slider's own layout pass, so that pass is run before
  // the text is read.
  view().slider->layoutSubviews();
  EXPECT_EQ(view().slider->thumbTextLabel->text(), "12");
  EXPECT_DOUBLE_EQ(view().slider->value(), 0.6F) << "a whole-number percentage counts as absent";
  EXPECT_EQ(view().title->text(), "Hit points");
  EXPECT_EQ(view().slider->minimumTrackTintColor(), kRed);

  cell.setUp({{"percentage", 0.3}});
  EXPECT_DOUBLE_EQ(view().slider->value(), 0.3F) << "a Double lands on the nearest Float";
}

TEST_F(SliderTest, ThumbTextFollowsTheThumb) {
  cell.setUp({{"percentage", 0.5}});
  cell.layoutIfNeeded();
  view().layoutSubviews();
  view().slider->layoutSubviews();
  const Rect thumb = view().slider->thumbTextLabel->frame();
  // With a zero height the font size check below could pass without proving anything.
  ASSERT_GT(thumb.height(), 0);
  // The text size scales with the thumb: a thumb 56 high would give 0.375 * 56 = 21 points.
  EXPECT_DOUBLE_EQ(view().slider->thumbTextLabel->font().pointSize(), 0.375 * thumb.height());
  EXPECT_DOUBLE_EQ(view().slider->trackRect(view().slider->bounds()).height(), 12);
  EXPECT_TRUE(view().slider->currentThumbImage()) << "the library ships the thumb";
}

TEST_F(SliderTest, ThumbLiesInsideTheSliderAtEveryValue) {
  cell.layoutIfNeeded();
  view().layoutSubviews();
  ThumbTextSlider& slider = *view().slider;
  // Both ends of the range matter most, since there the thumb could stick out past the left or
  // right edge.
  for (const double value : {0.0, 0.5, 1.0}) {
    slider.setValue(value);
    slider.layoutSubviews();
    const Rect thumb = slider.thumbTextLabel->frame();
    ASSERT_GT(thumb.height(), 0);
    EXPECT_GE(thumb.minY(), 0) << value;
    EXPECT_LE(thumb.maxY(), slider.bounds().height()) << value;
    EXPECT_GE(thumb.minX(), 0) << value;
    EXPECT_LE(thumb.maxX(), slider.bounds().width()) << value;
  }
}

TEST_F(SliderTest, CoverPressReportsWithoutSecondaryIndex) {
  testing::RecordingSheetDelegate recorder;
  VLESheet sheet(&recorder, 1);
  // Pressed before attach, so nothing may be recorded; the single entry expected at the end proves
  // it.
  view().coverPressed();
  cell.attach(sheet);
  // The section and the tag set here are what the recorded interaction must carry as 0 and 2.
  view().section = 0;
  view().setTag(2);
  view().coverPressed();
  EXPECT_EQ(recorder.interactions, (std::vector<testing::Interaction>{{0, 0, 2, std::nullopt}}));
}

// Only the parts tied to the appearance may change in dark style; the filled track keeps the red
// from content.
TEST_F(SliderTest, AppearanceKeepsTheChosenColour) {
  cell.setUp({{"color", kRed}});
  platform::ui::Appearance::current().setStyle(InterfaceStyle::dark);
  EXPECT_EQ(view().slider->maximumTrackTintColor(), Color::fromRgb255(83, 95, 101));
  EXPECT_EQ(view().slider->minimumTrackTintColor(), kRed);
  EXPECT_EQ(view().title->textColor(), Color::white());
  EXPECT_EQ(view().backgroundColor(), Color::fromRgb255(53, 65, 71));
}

} // namespace
} // namespace vle
