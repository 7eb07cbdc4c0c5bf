/*
 * Wraps one wheel in a content view and keeps both as large as the view itself. Construction loads
 * the nib, whose builder stores the two outlets; each layout pass then resizes them and queues a
 * reload, so changed data shows after the pass and not during it.
 */
#include "alert/quorin_alert_picker_view.h"

#include <QPointer>

#include "alert/kit/library_nib.h"
#include "alert/kit/quorin_picker_view.h"
#include "platform/foundation/assert.h"
#include "platform/services/main_queue.h"

namespace quorin_alert {

namespace {

constexpr std::string_view kPickerViewNibName = "QuorinAlertPickerView";

std::unique_ptr<platform::ui::View> buildPickerNib(const platform::ui::NibOwner& owner) {
  auto owned = std::make_unique<platform::ui::View>();
  auto* root = owned.get();
  auto* view = owner.as<QuorinAlertPickerView>();
  // For an owner of another class the check fails and a bare root is returned, with no wheel and
  // no outlets set.
  if (!platform::foundation::check(view != nullptr, "the picker's nib is loaded for a picker view"))
    return owned;
  view->pickerview = &root->add<QuorinPickerView>();
  view->contentView = root;
  return owned;
}

} // namespace

QuorinAlertPickerView::QuorinAlertPickerView(platform::graphics::Rect frame) : View(frame) {
  commonInit();
}

QuorinAlertPickerView::~QuorinAlertPickerView() = default;

void QuorinAlertPickerView::commonInit() {
  loadContentView(*this, kPickerViewNibName, buildPickerNib);
}

void QuorinAlertPickerView::layoutSubviews() {
  View::layoutSubviews();
  contentView->setFrame(bounds());
  // Sized from the content view's bounds, so it has to follow the line that sets them.
  pickerview->setFrame(contentView->bounds());
  // A view freed before the reload runs is skipped: Qt owns it, so nothing here can keep it.
  platform::services::MainQueue::main().async([view = QPointer<QuorinAlertPickerView>(this)] {
    if (view && view->pickerview) view->pickerview->reloadAllComponents();
  });
}

} // namespace quorin_alert
