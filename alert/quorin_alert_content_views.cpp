/*
 * Builds and lays out three small views, each wrapping the control an alert shows as its content.
 * A constructor hands its class's nib function to loadContentView; the nib function makes a root
 * with the controls inside and writes pointers to them back into the view being loaded. No frame
 * is set there: layoutSubviews sizes the root and the controls from the view's bounds. A press on
 * the image button travels through buttonPressed to the delegate, if one is set.
 */
#include "alert/quorin_alert_content_views.h"

#include <algorithm>

#include "alert/kit/dark_appearance.h"
#include "alert/kit/library_nib.h"
#include "platform/ui/font_library.h"

namespace quorin_alert {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::NibOwner;
using platform::ui::View;

constexpr double kTextViewCornerRadius = 16;
constexpr platform::graphics::EdgeInsets kTextViewInsets{16, 8, 16, 8};
constexpr double kEntryFontSize = 17;
constexpr double kFieldHeight = 44;
constexpr double kFadeInDuration = 0.2;

Color caretColor() {
  return usesDarkAppearance() ? Color::white() : Color::black();
}

// The module's single control fills its root.
void fill(View* root, View* control, const Rect& bounds) {
  // The root takes the bounds as they are; the control is the root's child, so it gets the same
  // size at 0, 0 in the root's own coordinates.
  if (root != nullptr) root->setFrame(bounds);
  if (control != nullptr) control->setFrame(Rect(0, 0, bounds.width(), bounds.height()));
}

} // namespace

QuorinAlertTextFieldView::QuorinAlertTextFieldView(Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "QuorinAlertTextFieldView", &QuorinAlertTextFieldView::nib);
  // Has to follow the load, which is what fills in textfield.
  textfield->setTintColor(caretColor());
}

std::unique_ptr<View> QuorinAlertTextFieldView::nib(const NibOwner& owner) {
  auto root = std::make_unique<View>();
  auto& field = root->add<platform::ui::TextField>();
  field.setFont(platform::ui::FontLibrary::font("Montserrat-Medium", kEntryFontSize));
  field.setTextAlignment(platform::ui::TextAlignment::center);
  field.layer().setCornerRadius(kTextViewCornerRadius);
  // When the cast gives null, the tree is still returned, only without the outlet being stored.
  if (auto* view = owner.as<QuorinAlertTextFieldView>()) view->textfield = &field;
  return root;
}

// The field is one line tall, as a field is, across the module and in its middle.
void QuorinAlertTextFieldView::layoutSubviews() {
  View::layoutSubviews();
  fill(contentView, textfield, bounds());
  if (textfield == nullptr) return;
  // At least 44 points, more if the content asks for it, but no taller than the view. With bounds
  // of 300 by 100 and a content height of 20 the field is 44 tall at y 28; with bounds 30 tall it
  // is 30 at y 0. This replaces the full height that fill gave it.
  const double height =
      std::min(bounds().height(), std::max(kFieldHeight, textfield->intrinsicContentSize().height));
  textfield->setFrame(Rect(0, (bounds().height() - height) / 2, bounds().width(), height));
}

QuorinAlertTextViewView::QuorinAlertTextViewView(Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "QuorinAlertTextViewView", &QuorinAlertTextViewView::nib);
}

std::unique_ptr<View> QuorinAlertTextViewView::nib(const NibOwner& owner) {
  auto root = std::make_unique<View>();
  auto& text = root->add<platform::ui::TextView>();
  text.setFont(platform::ui::FontLibrary::font("Montserrat-Regular", kEntryFontSize));
  if (auto* view = owner.as<QuorinAlertTextViewView>()) view->textview = &text;
  return root;
}

void QuorinAlertTextViewView::layoutSubviews() {
  View::layoutSubviews();
  fill(contentView, textview, bounds());
  textview->layer().setCornerRadius(kTextViewCornerRadius);
  setClipsToBounds(true);
  textview->setTextContainerInset(kTextViewInsets);
  // Chosen again on each pass, so a change of appearance reaches the caret with the next layout.
  textview->setTintColor(caretColor());
}

QuorinAlertImageButtonView::QuorinAlertImageButtonView(Rect frame) : View(frame) {
  contentView = &loadContentView(*this, "QuorinAlertImageButtonView", &QuorinAlertImageButtonView::nib);
}

std::unique_ptr<View> QuorinAlertImageButtonView::nib(const NibOwner& owner) {
  auto root = std::make_unique<View>();
  auto& imageView = root->add<platform::ui::ImageView>();
  // Added after the image view, so it lies above the picture and takes the touches over all of it.
  auto& overlay = root->add<platform::ui::Button>();
  if (auto* view = owner.as<QuorinAlertImageButtonView>()) {
    view->image = &imageView;
    view->button = &overlay;
    // The closure keeps a bare pointer to the view, so the button must not report a touch once the
    // view is gone.
    overlay.addTarget(view, platform::ui::ControlEvent::touchUpInside,
                      [view](platform::ui::Control&) { view->buttonPressed(); });
  }
  return root;
}

void QuorinAlertImageButtonView::layoutSubviews() {
  View::layoutSubviews();
  fill(contentView, image, bounds());
  if (button != nullptr) button->setFrame(Rect(0, 0, bounds().width(), bounds().height()));
}

void QuorinAlertImageButtonView::buttonPressed() {
  if (delegate) delegate->imageButtonPressed();
}

void QuorinAlertImageButtonView::fadeIn(std::optional<platform::graphics::Image> newImage) {
  image->setImage(std::move(newImage));
  // Runs from whatever alpha the image view has now up to 1, so the fade is seen only when the
  // starting alpha is lower.
  View::animate(kFadeInDuration, 0, {platform::ui::AnimationCurve::linear}, [this] { image->setAlpha(1); });
}

} // namespace quorin_alert
