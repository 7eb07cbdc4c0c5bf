#pragma once

// The content of a picker alert: a container around one wheel picker. It holds no data; the alert
// is the wheel's data source and delegate.

#include "platform/ui/picker_view.h"
#include "platform/ui/view.h"

namespace quorin_alert {

class QuorinAlertPickerView : public platform::ui::View {
public:
  explicit QuorinAlertPickerView(platform::graphics::Rect frame = {});
  ~QuorinAlertPickerView() override;

  // Outlets of the nib "QuorinAlertPickerView"; the content view owns the wheel (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::PickerView* pickerview = nullptr;

  /// Every pass also queues a reload of the wheel, so data changed by the alert shows by itself.
  void layoutSubviews() override;

private:
  void commonInit();
};

} // namespace quorin_alert
