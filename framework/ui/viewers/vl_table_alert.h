#pragma once

// A full-window modal that shows a title above a scrolling column of paragraphs and tables, with
// a round close button. It closes through the button, a tap on it or `dismiss()`, and follows the
// app's window when it changes size.
//
// Ownership: as every `ViewerModal`.

#include <optional>
#include <string>
#include <vector>

#include "framework/models/vl_row.h"
#include "framework/ui/viewers/viewer_modal.h"
#include "framework/ui/viewers/vl_table_alert_view.h"
#include "platform/graphics/color.h"

namespace quorin {

class VLTableAlert : public ViewerModal, public VLTableAlertDelegate {
public:
  /// Framed like the top-most screen (else the delegate window at the origin, else empty); item i
  /// is content[i] when present, else tables[i].
  VLTableAlert(const std::string& title, const std::vector<std::optional<std::string>>& content,
               const std::vector<std::optional<std::vector<VLRow>>>& tables);
  /// A fixed demonstration: two paragraphs, the same four-row table twice and a long paragraph,
  /// without a backdrop.
  VLTableAlert();

  // A subview of the alert, which owns it.
  VLTableAlertView* view = nullptr;

  /// The close button's colour.
  void setColor(const platform::graphics::Color& color);
  /// Over the root screen of the application delegate's window; nothing is added without one.
  void show();
  /// Over `controller`'s view, in front; without one, as `show()`.
  void showUsing(platform::ui::ViewController* controller);

  void dismissView() override;
  /// Redraws every table of the column.
  void layoutTables() override;
  /// On a later turn: the alert, its backdrop and its body take the window's size.
  void ViewDidTransitionRectToSize() override;

private:
  void setUpBody(const std::string& title, const std::vector<std::optional<std::string>>& content,
                 const std::vector<std::optional<std::vector<VLRow>>>& tables);
};

} // namespace quorin
