// A small screen of every control, rendered to a PNG test artifact for a person to look at.

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/ui/activity_indicator.h"
#include "platform/ui/button.h"
#include "platform/ui/input_accessory_bar.h"
#include "platform/ui/label.h"
#include "platform/ui/number_pad.h"
#include "platform/ui/page_control.h"
#include "platform/ui/progress_ring.h"
#include "platform/ui/segmented_control.h"
#include "platform/ui/slider.h"
#include "platform/ui/switch_control.h"
#include "platform/ui/testing/snapshot.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_view.h"

namespace platform::ui {
namespace {

constexpr graphics::Color kBase = graphics::Color::fromRgb255(241, 90, 37);
constexpr graphics::Color kSlate = graphics::Color::fromRgb255(53, 65, 71);

template <typename T>
T* place(View& root, T* view, graphics::Rect frame) {
  view->setFrame(frame);
  root.addSubview(view);
  return view;
}

TEST(ControlsSnapshotTest, GalleryRendersToAPng) {
  View root({0, 0, 360, 640});
  root.setBackgroundColor(graphics::Color::fromRgb255(241, 242, 246));

  auto* title = place(root, new Label, {16, 16, 328, 30});
  title->setText("Controls");
  title->setFont(graphics::Font::system(24, graphics::FontWeight::bold));
  auto* wrapped = place(root, new Label, {16, 50, 328, 44});
  wrapped->setNumberOfLines(2);
  wrapped->setTextColor(kSlate);
  wrapped->setText(
      "A label of two lines wraps at word boundaries and ends with an ellipsis when the text is too long.");

  auto* filled = place(root, new Button(ButtonType::custom), {16, 104, 150, 40});
  filled->setTitle("Roll");
  filled->setBackgroundColor(kBase);
  filled->layer().setCornerRadius(20);
  auto* plain = place(root, new Button(ButtonType::system), {180, 104, 150, 40});
  plain->setTitle("Cancel");
  plain->setTintColor(kSlate);

  auto* off = place(root, new SwitchControl, {16, 156, 51, 31});
  auto* on = place(root, new SwitchControl, {80, 156, 51, 31});
  on->setOn(true);
  (void)off;
  auto* segments = place(root, new SegmentedControl({"Short", "Medium", "Long"}), {144, 156, 200, 32});
  segments->setSelectedSegmentIndex(1);

  auto* slider = place(root, new Slider, {16, 200, 328, 34});
  slider->setValue(0.6);
  slider->setMinimumTrackTintColor(kBase);
  auto* pages = place(root, new PageControl, {16, 240, 200, 26});
  pages->setNumberOfPages(5);
  pages->setCurrentPage(2);
  pages->setPageIndicatorTintColor(graphics::Color::fromRgb255(0, 0, 0, 0.2));
  pages->setCurrentPageIndicatorTintColor(kSlate);
  auto* ring = place(root, new ProgressRing, {240, 236, 48, 48});
  ring->setStartAngle(-90);
  ring->setProgressThickness(0.3);
  ring->setTrackThickness(0.3);
  ring->setTrackColor(graphics::Color::fromRgb255(0, 0, 0, 0.1));
  ring->setProgressColors({kBase});
  ring->setAngle(250);
  auto* spinner = place(root, new ActivityIndicator(ActivityIndicator::Style::large), {300, 240, 37, 37});
  spinner->setHidesWhenStopped(false);

  auto* field = place(root, new TextField, {16, 296, 328, 36});
  field->setBackgroundColor(graphics::Color::white());
  field->layer().setCornerRadius(8);
  field->setPlaceholder("Name");
  auto* number = place(root, new TextField, {16, 340, 328, 36});
  number->setBackgroundColor(graphics::Color::white());
  number->layer().setCornerRadius(8);
  number->setText("12");
  auto* box = place(root, new TextView, {16, 384, 328, 40});
  box->setBackgroundColor(graphics::Color::white());
  box->setText("A text view holds several lines.");

  auto* bar = new InputAccessoryBar({0, 0, 360, InputAccessoryBar::kHeight});
  bar->setTintColor(kBase);
  bar->setItems({AccessoryBarItem::flexibleSpace(),
                 AccessoryBarItem::titled("Clear", AccessoryBarItem::Style::plain, {}),
                 AccessoryBarItem::titled("Done", AccessoryBarItem::Style::done, {})});
  number->setInputAccessoryView(bar);
  number->setKeyboardType(KeyboardType::decimalPad);
  ASSERT_TRUE(number->becomeFirstResponder());
  ASSERT_NE(number->inputPanel(), nullptr);

  const std::filesystem::path file = input::saveSnapshot(root, "controls");
  ASSERT_FALSE(file.empty());
  EXPECT_TRUE(std::filesystem::exists(file));
  // The panel with the pad lies under the number field and on top of the text view.
  EXPECT_EQ(number->inputPanel()->frame().minY(), 376);
  View* hit = root.hitTest({180, 400});
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->isDescendantOf(number->inputPanel()));
  number->resignFirstResponder();
}

} // namespace
} // namespace platform::ui
