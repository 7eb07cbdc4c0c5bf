#pragma once

// One row of a table inside a sheet: a horizontal stack of centred labels, each as wide as its
// entry's twelfths of the row. Table rows do not react to touches.

#include <QPointer>

#include "platform/ui/stack_view.h"
#include "sheets/vle_element_cell.h"
#include "sheets/vle_element_view.h"

namespace vle {

class VLETableRow : public VLEElementView {
public:
  explicit VLETableRow(platform::graphics::Rect frame = {});
  ~VLETableRow() override;

  bool isDebugging = false;
  // Parts of the nib "VLETableRow"; the content view owns them (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::StackView* stack = nullptr;

  /// Lays the row out from the VLERow under "elementRowData", with "backgroundColor" and
  /// "textColor" over the appearance's colours; `wraps` lifts the labels' one-line limit. Without
  /// a row it logs "VLETableRow setUp(rowData:)" and keeps the previous labels.
  void setUp(const VLEContent& rowData, bool wraps);

  void layoutSubviews() override;
  double fittingHeight(double width) const override;

private:
  std::vector<double> shares_;
};

/// Hosts one VLETableRow; registered for the reuse identifier "tableRow". Set up only when the
/// content holds a row, with wrapping labels.
class VLECellTableRow : public VLEElementCell {
public:
  explicit VLECellTableRow(std::string reuseIdentifier = {});

  QPointer<VLETableRow> child;

  VLEElementView* elementView() const override { return child.data(); }
  void setUp(const VLEElement& element, const VLEContent& content) override;
};

} // namespace vle
