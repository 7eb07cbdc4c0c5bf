/*
 * Shows the place in a paged form as a slider with a number on its thumb and the total at the
 * right. Buttons laid over these parts catch the presses and report them to the delegate; the
 * control does not move itself. Its owner answers by calling the setters: `setPercentage` moves
 * the thumb and the covers, while `setThumb` and `setTotal` change the numbers and what a screen
 * reader reads. The thumb's cover is placed from the slider's geometry, so it has to be placed
 * again after each change of size or value.
 */
#include "pages/vlo_page_control.h"

#include <string>

#include "pages/kit/library_nib.h"
#include "pages/vlo_page_control_delegate.h"
#include "pages/vlo_thumb_slider.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/stack_view.h"

namespace vlo {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Button;
using platform::ui::ControlEvent;
using platform::ui::LayoutConstraint;
using platform::ui::NibOwner;
using platform::ui::View;

namespace {

// The slider and the covers' row start this share of the control's width in from the left; the
// thumb cover follows the thumb at that offset.
constexpr double kSliderInset = 0.1875;
// The total and its cover take the same share on the right.
constexpr double kTotalShare = 0.1875;
constexpr double kTotalFontSize = 17;
constexpr double kStartPercentage = 0.5;
constexpr std::int64_t kStartThumbNumber = 1;
constexpr std::int64_t kStartTotal = 10;

// Taking the delegate's method as a pointer lets all four covers share this one handler. The
// delegate is looked up at each press, so it can be set after the nib is loaded; without a control
// or delegate the press does nothing.
Button& cover(View& parent, VLOPageControl* control, void (VLOPageControlDelegate::*report)()) {
  auto& button = parent.add<Button>();
  button.addTarget(&button, ControlEvent::touchUpInside, [control, report](platform::ui::Control&) {
    if (control != nullptr && control->delegate != nullptr) (control->delegate->*report)();
  });
  return button;
}

} // namespace

// Loading the nib comes first, as each setter below works on outlets it fills.
VLOPageControl::VLOPageControl(Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "VLOPageControl", &VLOPageControl::nib);
  slider->setMinimumTrackTintColor(Color::white());
  slider->setThumbTintColor(Color::white());
  setTotalText(Color::black());
  setThumbText(Color::black());
  setPercentage(kStartPercentage);
  setThumb(kStartThumbNumber);
  setTotal(kStartTotal);
}

std::unique_ptr<View> VLOPageControl::nib(const NibOwner& owner) {
  auto* control = owner.as<VLOPageControl>();
  auto root = std::make_unique<View>();
  auto& slider = root->add<VLOThumbSlider>();
  auto& stack = root->add<platform::ui::StackView>();
  stack.setAxis(platform::ui::LayoutAxis::horizontal);
  stack.setDistribution(platform::ui::StackView::Distribution::fill);
  auto& left = cover(stack, control, &VLOPageControlDelegate::VLOPageControlMoveLeft);
  auto& right = cover(stack, control, &VLOPageControlDelegate::VLOPageControlMoveRight);
  // The right cover takes whatever the left one leaves of the row.
  right.setContentHuggingPriority(1, platform::ui::LayoutAxis::horizontal);
  right.setContentCompressionResistancePriority(1, platform::ui::LayoutAxis::horizontal);
  stack.addArrangedSubview(&left);
  stack.addArrangedSubview(&right);
  auto& total = root->add<platform::ui::Label>();
  total.setTextAlignment(platform::ui::TextAlignment::center);
  total.setFont(platform::graphics::Font::system(kTotalFontSize, platform::graphics::FontWeight::bold));
  auto& last = cover(*root, control, &VLOPageControlDelegate::VLOPageControlTotalPagesPressed);
  // Added after the row of covers so that it lies above them: a press on the thumb opens the list
  // instead of moving a page.
  auto& tracker = cover(*root, control, &VLOPageControlDelegate::VLOPageControlThumbPressed);
  if (control == nullptr) return root;
  control->slider = &slider;
  control->actionStack = &stack;
  control->leftButton = &left;
  control->rightButton = &right;
  control->totalPages = &total;
  control->lastButton = &last;
  control->thumbTracker = &tracker;
  // The covers over the slider do its work: a tap or a key reaches them, never the slider, and a
  // screen reader reads them in its place.
  slider.setUserInteractionEnabled(false);
  // The thumb's cover is missing from this list because its text changes with the page;
  // `describeThumb` sets it.
  const auto button = static_cast<platform::ui::AccessibleTraits>(platform::ui::AccessibleTrait::button);
  platform::ui::setAccessibility(slider, {.hidden = true});
  platform::ui::setAccessibility(total, {.hidden = true});
  platform::ui::setAccessibility(left, {.label = "Previous page", .traits = button});
  platform::ui::setAccessibility(right, {.label = "Next page", .traits = button});
  platform::ui::setAccessibility(last, {.label = "Last page", .traits = button});
  return root;
}

void VLOPageControl::layoutSubviews() {
  View::layoutSubviews();
  const Rect area = bounds();
  contentView->setFrame(area);
  // At a width of 400 the inset and the total take 75 points each, which leaves 250 in the middle
  // for the slider and the row of covers.
  const double inset = area.width() * kSliderInset;
  const double totalWidth = area.width() * kTotalShare;
  const Rect middle(inset, 0, area.width() - inset - totalWidth, area.height());
  slider->setFrame(middle);
  actionStack->setFrame(middle);
  const Rect totalArea(area.width() - totalWidth, 0, totalWidth, area.height());
  totalPages->setFrame(totalArea);
  lastButton->setFrame(totalArea);
  // Has to follow the slider's new frame, since the thumb's position is computed from the slider's
  // bounds.
  placeThumbTracker();
}

// Expects a share from 0 to 1, as it also sets the left cover's part of the row. At 0.25 in a row
// of 250 points the left cover is 62.5 wide and the right one takes the other 187.5.
void VLOPageControl::setPercentage(double percentage) {
  slider->setValue(percentage);
  placeThumbTracker();
  // The old width has to be released before the new one is activated, or two different shares
  // would apply to the same button. On the first call there is none yet.
  if (leftButtonConstraint) LayoutConstraint::deactivate({leftButtonConstraint});
  leftButtonConstraint =
      leftButton->widthAnchor().constraintEqualTo(actionStack->widthAnchor(), percentage, 0);
  LayoutConstraint::activate({leftButtonConstraint});
}

// The thumb's rectangle is in the slider's own coordinates, so the slider's inset is added to get
// the control's. At a width of 400, a thumb at 100 puts the cover at 175.
void VLOPageControl::placeThumbTracker() {
  const Rect thumb =
      slider->thumbRect(slider->bounds(), slider->trackRect(slider->bounds()), slider->value());
  thumbTracker->setFrame(
      Rect(thumb.origin.x + kSliderInset * bounds().width(), 0, thumb.width(), thumb.height()));
}

void VLOPageControl::setColor(const Color& color) {
  slider->setMinimumTrackTintColor(color);
  slider->setThumbTintColor(color);
}

void VLOPageControl::setTotalText(const Color& color) {
  totalPages->setTextColor(color);
}

// The colour goes both to the label and to the slider's own field before the text is placed again.
void VLOPageControl::setThumbText(const Color& color) {
  slider->thumbTextLabel->setTextColor(color);
  slider->thumbTextColor = color;
  slider->placeThumbText();
}

// Changes the number only; the thumb moves through `setPercentage`, so a page change needs both
// calls.
void VLOPageControl::setThumb(std::int64_t number) {
  slider->level = number;
  slider->placeThumbText();
  describeThumb();
}

void VLOPageControl::setTotal(std::int64_t number) {
  totalPages->setText(std::to_string(number));
  describeThumb();
}

// Called from both number setters, since the value joins the two. In the constructor `setThumb`
// runs before the total has a text; `setTotal` then completes it to "1 of 10".
void VLOPageControl::describeThumb() {
  if (thumbTracker == nullptr || totalPages == nullptr) return;
  // The thumb opens the list of pages; it reads the page on view among them ("2 of 8").
  platform::ui::setAccessibility(
      *thumbTracker,
      {.label = "Pages",
       .value = std::to_string(slider->level) + " of " + totalPages->text(),
       .traits = static_cast<platform::ui::AccessibleTraits>(platform::ui::AccessibleTrait::button)});
}

} // namespace vlo
