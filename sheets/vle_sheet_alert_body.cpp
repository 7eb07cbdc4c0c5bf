/*
 * Sets up what a sheet-alert body needs around its panel: the content tree, the backdrop tap, the
 * panel colour and the loading cover. A subclass calls commonInit from its own constructor, which
 * loads the nib through buildNib and so reaches the subclass's buildPanel. A backdrop tap then
 * goes through didTappedOnBackgroundView to the subclass's notifyDismiss.
 */
#include "sheets/vle_sheet_alert_body.h"

#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/tap_gesture_recognizer.h"
#include "sheets/kit/kit_colors.h"
#include "sheets/kit/library_nib.h"
#include "sheets/vle_actions.h"
#include "sheets/vle_loading.h"

namespace vle {

using platform::graphics::Color;
using platform::services::MainQueue;
using platform::ui::View;

VLESheetAlertBody::VLESheetAlertBody(platform::graphics::Rect frame) : View(frame) {}

VLESheetAlertBody::~VLESheetAlertBody() = default;

void VLESheetAlertBody::commonInit(std::string_view nibName) {
  // Has to come first: buildNib sets backer and alertBacker, which the lines below dereference.
  contentView = &loadContentView(*this, nibName, buildNib);
  QPointer<VLESheetAlertBody> self = this;
  backer->addGestureRecognizer(std::make_shared<platform::ui::BackdropTapGestureRecognizer>([self](auto&) {
    if (self) self->didTappedOnBackgroundView();
  }));
  alertBacker->setClipsToBounds(true);
  // Colours the panel now, without waiting for the appearance to change.
  traitCollectionDidChange();
  appearance_ = platform::ui::AppearanceObservation(
      [this](platform::ui::InterfaceStyle) { traitCollectionDidChange(); });
  // Added after the nib's content, so the cover lies above the panel.
  loader = &contentView->add<VLELoading>();
  loader->centerInSuperview();
}

std::unique_ptr<View> VLESheetAlertBody::buildNib(const platform::ui::NibOwner& owner) {
  auto* body = owner.as<VLESheetAlertBody>();
  auto content = std::make_unique<View>();
  // The backer goes in before the panel, so the panel lies over it and only the area around the
  // panel takes the closing tap.
  body->backer = &content->add<View>();
  body->alertBacker = &body->buildPanel(*content);
  return content;
}

void VLESheetAlertBody::didTappedOnBackgroundView() {
  notifyDismiss();
}

void VLESheetAlertBody::startLoader() {
  // The block runs later, when the body may already be deleted; the QPointer is then null and the
  // block does nothing.
  QPointer<VLESheetAlertBody> self = this;
  MainQueue::main().async([self] {
    if (!self) return;
    self->loader->startAnimating("Loading...", "One moment please...");
    self->setUserInteractionEnabled(false);
  });
}

void VLESheetAlertBody::stopLoader() {
  QPointer<VLESheetAlertBody> self = this;
  MainQueue::main().async([self] {
    if (!self) return;
    self->loader->stopAnimating();
    self->setUserInteractionEnabled(true);
  });
}

void VLESheetAlertBody::traitCollectionDidChange() {
  alertBacker->setBackgroundColor(VLEActions().isDarkMode() ? kDarkSurfaceColor : Color::white());
}

void VLESheetAlertBody::layoutSubviews() {
  View::layoutSubviews();
  // Content view and backer are sized by hand here; the panel follows through its constraints to
  // the content view.
  contentView->setFrame(bounds());
  backer->setFrame(bounds());
  setClipsToBounds(true);
}

} // namespace vle
