/*
 * Runs the multi-line text pane, whose constraints set the text view's resting size while keyboard
 * calls override its height. Layout records the resting height, `keyboardWillShow` works out the
 * shorter one, and `growBack` returns to the recorded one. `shrunk_` tells layout and `growBack`
 * which of the two heights is in force, and `isKeyboardShowing` keeps repeated keyboard calls from
 * acting twice. The text reaches the delegate when editing ends, or earlier through
 * `handOverTyping`.
 */
#include "pages/vlo_textbox_pane.h"

#include <algorithm>

#include "pages/kit/library_nib.h"
#include "pages/pane_keyboard_observer.h"
#include "pages/pane_keyboard_toolbar.h"
#include "pages/text_pane_support.h"
#include "pages/vlo.h"
#include "platform/foundation/assert.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"

namespace vlo {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::TextView;
using platform::ui::View;

namespace {

constexpr std::string_view kTextboxPaneNibName = "VLOTextboxPane";
constexpr double kBoxInset = 20;
constexpr double kTextInset = 8;
constexpr double kCornerRadius = 15;
constexpr double kFontSize = 18;
// Below the box's top, and between the box and the keyboard.
constexpr double kTopGap = 8;
constexpr double kKeyboardGap = 16;

std::unique_ptr<View> buildTextboxPaneNib(const platform::ui::NibOwner& owner) {
  auto* pane = owner.as<VLOTextboxPane>();
  auto owned = std::make_unique<View>();
  auto* content = owned.get();
  if (!platform::foundation::check(pane != nullptr, "the text box pane's nib is loaded for its pane"))
    return owned;
  auto& box = content->add<TextView>();
  // Otherwise the view's frame would be turned into constraints of its own, which would conflict
  // with the four below.
  box.setTranslatesAutoresizingMaskIntoConstraints(false);
  box.setFont(platform::ui::FontLibrary::font(VLO::actions{}.getRegularFontFamilyName(), kFontSize));
  // Trailing and bottom offsets are negative because they are measured rightwards and downwards:
  // in content 390 wide, the box runs from 20 to 370.
  platform::ui::LayoutConstraint::activate({
      box.leadingAnchor().constraintEqualTo(content->leadingAnchor(), kBoxInset),
      box.trailingAnchor().constraintEqualTo(content->trailingAnchor(), -kBoxInset),
      box.topAnchor().constraintEqualTo(content->topAnchor(), kBoxInset),
      box.bottomAnchor().constraintEqualTo(content->bottomAnchor(), -kBoxInset),
  });
  pane->contentView = content;
  pane->textbox = &box;
  return owned;
}

} // namespace

VLOTextboxPane::VLOTextboxPane(Rect frame) : VLOPane(frame) {
  commonInit();
}

// Defined here, where `PaneKeyboardObserver` is a complete type; the header only declares it, and
// the `unique_ptr` must be able to delete it.
VLOTextboxPane::~VLOTextboxPane() = default;

void VLOTextboxPane::commonInit() {
  // Must come first, since `textbox` is null until the nib is built.
  loadContentView(*this, kTextboxPaneNibName, buildTextboxPaneNib);
  textbox->setTextContainerInset({kTextInset, kTextInset, kTextInset, kTextInset});
  textbox->layer().setCornerRadius(kCornerRadius);
  textbox->setInputAccessoryView(makePaneToolbarFor(*this));
  textbox->setDelegate(this);
  setUpColors();
  // Created last, so the outlets that the keyboard calls use are already set.
  keyboard_ = PaneKeyboardObserver::forPane(*this);
}

void VLOTextboxPane::setUpColors() {
  colorPaneInput(*textbox, Color::white());
}

void VLOTextboxPane::set(const Color& textColor, const Color& boxColor) {
  textbox->setTextColor(textColor);
  textbox->setBackgroundColor(boxColor);
}

void VLOTextboxPane::beginEditing() {
  textbox->becomeFirstResponder();
}

void VLOTextboxPane::layoutSubviews() {
  VLOPane::layoutSubviews();
  contentView->setFrame(bounds());
  contentView->layoutIfNeeded();
  // A shrunk box is not at rest: its height there must not become the height it returns to.
  if (!shrunk_) originalHeight = textbox->frame().height();
}

void VLOTextboxPane::keyboardWillShow(double keyboardHeight) {
  // Only the pane whose own box is editing makes room for the keyboard.
  if (isKeyboardShowing || !textbox->isEditing()) return;
  // Set even when no page area is found. The box then keeps its height, and the later hide clears
  // the flag and finds nothing to grow back.
  isKeyboardShowing = true;
  const auto area = pageAreaFrame(*this);
  if (!area) return;
  // Set before the move, so a layout pass during it cannot record the shrunk height as the resting
  // one.
  shrunk_ = true;
  // For a screen 844 high, a keyboard of 336 and an area starting at 100, the height is 844 - 336
  // - 108 - 16 = 384. Where no room is left, it stops at 0 and never turns negative.
  const double height =
      std::max(0.0, screenHeight() - keyboardHeight - (area->minY() + kTopGap) - kKeyboardGap);
  moveWithKeyboard(*textbox, true, [height](Rect& target) { target.size.height = height; });
}

void VLOTextboxPane::keyboardWillHide() {
  if (!isKeyboardShowing) return;
  isKeyboardShowing = false;
  growBack();
}

void VLOTextboxPane::restoreOriginalHeight() {
  if (textbox->isEditing()) return;
  // Its next editing makes room for the keyboard again, even if this keyboard never hides.
  isKeyboardShowing = false;
  growBack();
}

void VLOTextboxPane::growBack() {
  // Either caller may come first. If the pane was restored while the keyboard stayed up, the later
  // hide finds nothing left to do.
  if (!shrunk_ || !originalHeight) return;
  shrunk_ = false;
  // The height is captured by value, so a layout pass that records `originalHeight` again during
  // the move cannot shift the target.
  moveWithKeyboard(*textbox, false,
                   [height = *originalHeight](Rect& target) { target.size.height = height; });
}

void VLOTextboxPane::moveLeft() {
  movePane(*this, PaneMove::left);
}

void VLOTextboxPane::moveRight() {
  movePane(*this, PaneMove::right);
}

void VLOTextboxPane::toolbarClearPressed() {
  textbox->setText("");
}

void VLOTextboxPane::toolbarPastePressed() {
  pasteInto(*textbox);
}

void VLOTextboxPane::toolbarDonePressed() {
  endEditing();
}

// Hands over unfinished text without ending the edit, so the delegate may get the same text again
// when editing does end. Outside editing there is nothing new to report. The trimming applies to
// the copy; the text view keeps what was typed.
void VLOTextboxPane::handOverTyping() {
  if (delegate != nullptr && textbox->isEditing())
    delegate->VLOTextboxPaneDidEndEditing(
        *this, platform::foundation::trimmingWhitespaceAndNewlines(textbox->text()));
}

void VLOTextboxPane::textViewDidBeginEditing(TextView&) {
  reportEditing(*this, true);
}

void VLOTextboxPane::textViewDidEndEditing(TextView& view) {
  // Runs with or without a delegate, because closing the edit is needed either way.
  const std::string text = finishEditing(*this, view);
  if (delegate) delegate->VLOTextboxPaneDidEndEditing(*this, text);
}

} // namespace vlo
