/*
 * Runs the single-line text pane, whose field rests at the middle of the content and is lifted
 * only as far as the keyboard requires. `keyboardWillShow` measures the room under the field and
 * moves it when that is negative; `keyboardWillHide` returns it to the recorded top. Two flags are
 * needed because the keyboard can be up without the field having moved: `isKeyboardShowing` tracks
 * the first, `needsAdjustment` the second. Ending the edit, by toolbar or Return key, leads to the
 * delegate getting the text.
 */
#include "pages/vlo_textfield_pane.h"

#include <QPointer>

#include "pages/kit/library_nib.h"
#include "pages/pane_keyboard_observer.h"
#include "pages/pane_keyboard_toolbar.h"
#include "pages/text_pane_support.h"
#include "pages/vlo.h"
#include "platform/foundation/assert.h"
#include "platform/services/main_queue.h"
#include "platform/ui/font_library.h"
#include "platform/ui/layout_constraint.h"

namespace vlo {

using platform::graphics::Rect;
using platform::ui::TextField;
using platform::ui::View;

namespace {

constexpr std::string_view kTextfieldPaneNibName = "VLOTextfieldPane";
constexpr double kFieldHeight = 50;
constexpr double kFieldInset = 20;
constexpr double kFieldFontSize = 22;
// The field sits this far above the middle of its area; the keyboard keeps this gap below it.
constexpr double kHalfFieldHeight = 25;
constexpr double kTextfieldPaneKeyboardGap = 20;

// The pane gets plain pointers to views that the returned content view holds. If the owner is not
// a text field pane, they stay null and the content is empty.
std::unique_ptr<View> buildTextfieldPaneNib(const platform::ui::NibOwner& owner) {
  auto* pane = owner.as<VLOTextfieldPane>();
  auto owned = std::make_unique<View>();
  auto* content = owned.get();
  if (!platform::foundation::check(pane != nullptr, "the text field pane's nib is loaded for its pane"))
    return owned;
  auto& field = content->add<TextField>();
  field.setTranslatesAutoresizingMaskIntoConstraints(false);
  field.setTextAlignment(platform::ui::TextAlignment::center);
  field.setFont(platform::ui::FontLibrary::font(VLO::actions{}.getMediumFontFamilyName(), kFieldFontSize));
  // A quarter of the fixed height: 50 / 4 gives a radius of 12.5.
  field.layer().setCornerRadius(kFieldHeight / 4);
  // Height and vertical centre are fixed, so a taller pane moves the field but never stretches it.
  platform::ui::LayoutConstraint::activate({
      field.leadingAnchor().constraintEqualTo(content->leadingAnchor(), kFieldInset),
      field.trailingAnchor().constraintEqualTo(content->trailingAnchor(), -kFieldInset),
      field.centerYAnchor().constraintEqualTo(content->centerYAnchor()),
      field.heightAnchor().constraintEqualToConstant(kFieldHeight),
  });
  pane->contentView = content;
  pane->textfield = &field;
  return owned;
}

} // namespace

VLOTextfieldPane::VLOTextfieldPane(Rect frame) : VLOPane(frame) {
  commonInit();
}

VLOTextfieldPane::~VLOTextfieldPane() = default;

void VLOTextfieldPane::commonInit() {
  loadContentView(*this, kTextfieldPaneNibName, buildTextfieldPaneNib);
  textfield->setInputAccessoryView(makePaneToolbarFor(*this));
  textfield->setDelegate(this);
  colorPaneInput(*textfield);
  // Comes after the nib is loaded, because the keyboard calls read `textfield` without checking
  // it.
  keyboard_ = PaneKeyboardObserver::forPane(*this);
}

void VLOTextfieldPane::beginEditing() {
  textfield->becomeFirstResponder();
}

void VLOTextfieldPane::startEditing() {
  // The pane may be gone by the time the queued block runs; the QPointer is null then and the
  // block does nothing.
  QPointer<VLOTextfieldPane> self = this;
  platform::services::MainQueue::main().async([self] {
    if (self) self->beginEditing();
  });
}

void VLOTextfieldPane::layoutSubviews() {
  VLOPane::layoutSubviews();
  contentView->setFrame(bounds());
  // Resolves the constraints now, so the frame read below belongs to the new bounds and not to the
  // previous pass.
  contentView->layoutIfNeeded();
  // A raised field is not at rest: its place there must not become the place it returns to.
  if (!needsAdjustment) originalY = textfield->frame().minY();
}

void VLOTextfieldPane::keyboardWillShow(double keyboardHeight) {
  // Only the pane whose own field is editing makes room for the keyboard.
  if (isKeyboardShowing || !textfield->isEditing()) return;
  // Stays set even if the field turns out to have enough room; the hide call then only clears it.
  isKeyboardShowing = true;
  const auto area = pageAreaFrame(*this);
  if (!area) return;
  const double middle = area->height() / 2;
  // Room is what remains between the field's resting bottom and the gap above the keyboard. With a
  // screen of 667, a keyboard of 300 and an area 500 high starting at 100, it is 667 - 300 - 20 -
  // 375 = -28, so the field must rise by 28.
  const double room = screenHeight() - keyboardHeight - kTextfieldPaneKeyboardGap -
                      (middle + area->minY() + kHalfFieldHeight);
  if (room >= 0) return;
  // Read before the move, while the field is still at rest; afterwards the frame would give the
  // raised place.
  originalY = textfield->frame().minY();
  needsAdjustment = true;
  // The target is relative to the area, so `minY` is left out. In the example above it is 250 - 25
  // - 28 = 197 instead of 225, which puts the field's bottom at 347 on screen, 20 above the
  // keyboard.
  moveWithKeyboard(*textfield, true,
                   [top = middle - kHalfFieldHeight + room](Rect& target) { target.origin.y = top; });
}

void VLOTextfieldPane::keyboardWillHide() {
  if (!isKeyboardShowing) return;
  isKeyboardShowing = false;
  // A field that was never raised is already in its place.
  if (!needsAdjustment || !originalY) return;
  // Cleared before the move, so layout may record the resting top again; the target below is a
  // captured copy and is not affected.
  needsAdjustment = false;
  moveWithKeyboard(*textfield, false, [top = *originalY](Rect& target) { target.origin.y = top; });
}

void VLOTextfieldPane::moveLeft() {
  movePane(*this, PaneMove::left);
}

void VLOTextfieldPane::moveRight() {
  movePane(*this, PaneMove::right);
}

void VLOTextfieldPane::toolbarClearPressed() {
  textfield->setText("");
}

void VLOTextfieldPane::toolbarPastePressed() {
  pasteInto(*textfield);
}

void VLOTextfieldPane::toolbarDonePressed() {
  endEditing();
}

// Passes on what has been typed so far while the field keeps the keyboard. The field's own text is
// not changed, only the copy is trimmed.
void VLOTextfieldPane::handOverTyping() {
  if (delegate != nullptr && textfield->isEditing())
    delegate->VLOTextfieldPaneDidEndEditing(
        *this, platform::foundation::trimmingWhitespaceAndNewlines(textfield->text()));
}

void VLOTextfieldPane::textFieldDidBeginEditing(TextField&) {
  reportEditing(*this, true);
}

void VLOTextfieldPane::textFieldDidEndEditing(TextField& field) {
  // Called before the delegate check, so the edit is closed even when nobody listens.
  const std::string text = finishEditing(*this, field);
  if (delegate) delegate->VLOTextfieldPaneDidEndEditing(*this, text);
}

// Return finishes the edit, as the toolbar's done button does, and the result of `endEditing` is
// the answer to the field.
bool VLOTextfieldPane::textFieldShouldReturn(TextField&) {
  return endEditing();
}

} // namespace vlo
