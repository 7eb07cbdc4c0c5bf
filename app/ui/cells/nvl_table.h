#pragma once

// A self-sizing table of rows: each row is as tall as its tallest cell text at its width, drawn
// with the font the row cell draws it in (at least one 30-point line, plus 8 points of padding for
// a text of more lines), and the view is as tall as its rows. Nothing is clipped and no space is
// left below the rows. A height asked for before the view has a width is worked out at its first
// layout.

#include "app/ui/cells/nvl_table_cell.h"
#include "framework/models/vl_row.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_data_source.h"
#include "platform/ui/table_view_delegate.h"
#include "platform/ui/view.h"

#include <vector>

namespace velmora {

class NVLTable : public platform::ui::View,
                 public platform::ui::TableViewDataSource,
                 public platform::ui::TableViewDelegate {
public:
  static constexpr double kLineHeight = 30;
  static constexpr double kPadding = 8;

  explicit NVLTable(platform::graphics::Rect frame = {});

  platform::ui::TableView* table = nullptr;
  /// Set by the owner, then `updateTableHeight`.
  std::vector<quorin::VLRow> rows;
  /// Every cell text on one line: each row is one line high.
  bool hasFixedLines = false;
  bool requiresLayout = false;

  /// Measures the rows at `width`, sizes the view and the table to them and reloads the table.
  virtual void updateTableHeight(double width);
  /// The measured height of each row, in order.
  const std::vector<double>& rowHeights() const { return rowHeights_; }

  void layoutSubviews() override;
  std::int64_t numberOfRowsInSection(platform::ui::TableView& tableView, std::int64_t section) override;
  platform::ui::TableViewCell* cellForRowAt(platform::ui::TableView& tableView,
                                            platform::ui::IndexPath indexPath) override;
  std::optional<double> heightForRowAt(platform::ui::TableView& tableView,
                                       platform::ui::IndexPath indexPath) override;

private:
  double measuredHeight(const quorin::VLRow& row, double width) const;

  std::vector<double> rowHeights_;
  NVLTableCell measure_;
};

} // namespace velmora
