/*
 * Measures rows of text, then sizes itself and its inner table to the sum. `updateTableHeight`
 * fills `rowHeights_`, which `heightForRowAt` hands back to the table while `cellForRowAt` fills
 * the cells from `rows`. After changing `rows` or `hasFixedLines`, the owner has to call
 * `updateTableHeight` again, or the heights describe the old content.
 */
#include "app/ui/cells/nvl_table.h"

#include "platform/foundation/log.h"
#include "platform/ui/label.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace velmora {

namespace {

constexpr double kNVLTableTwelfths = 12;

} // namespace

NVLTable::NVLTable(platform::graphics::Rect frame) : View(frame) {
  table = &add<platform::ui::TableView>(bounds());
  table->registerNib(NVLTableCell::nib(), NVLTableCell::kReuseIdentifier);
  table->setDataSource(this);
  table->setDelegate(this);
}

double NVLTable::measuredHeight(const quorin::VLRow& row, double width) const {
  if (hasFixedLines || row.entries.empty()) return kLineHeight;
  double tallest = kLineHeight;
  for (const auto& entry : row.entries) {
    platform::ui::Label label;
    label.setNumberOfLines(0);
    // `measure_` lends its fonts only. They must be the ones `NVLTableCell::configure` draws with,
    // or measured and drawn heights drift apart.
    label.setFont(row.isHeader ? measure_.fixedHeaderFont : measure_.fixedRegularFont);
    label.setText(entry->value());
    // A size with raw value 3 in a table 320 wide gives 320 * 3 / 12 = 80.
    const double cellWidth = width * entry->size().rawValue() / kNVLTableTwelfths;
    tallest = std::max(tallest, label.sizeThatFits({cellWidth, 0}).height);
  }
  // A tallest text of 51 gives a row of 59; one of 20 stays at 30, without padding.
  return tallest > kLineHeight ? tallest + kPadding : kLineHeight;
}

void NVLTable::updateTableHeight(double width) {
  if (width <= 0) {
    platform::foundation::log("requires layout");
    requiresLayout = true;
    return;
  }
  rowHeights_.clear();
  for (const quorin::VLRow& row : rows)
    rowHeights_.push_back(measuredHeight(row, width));
  const double total = std::accumulate(rowHeights_.begin(), rowHeights_.end(), 0.0);
  platform::graphics::Rect own = frame();
  own.size.height = total;
  setFrame(own);
  table->setFrame({0, 0, own.size.width, total});
  // Reloads last, since the table asks for heights that must already be in `rowHeights_`.
  table->reloadData();
  platform::foundation::log("new height : " + std::to_string(total));
}

void NVLTable::layoutSubviews() {
  View::layoutSubviews();
  if (!requiresLayout || rows.empty()) return;
  // Cleared before the call, because `updateTableHeight` sets it again when the width is still
  // zero; clearing it afterwards would lose that request.
  requiresLayout = false;
  updateTableHeight(frame().size.width);
}

std::int64_t NVLTable::numberOfRowsInSection(platform::ui::TableView&, std::int64_t) {
  return std::ssize(rows);
}

platform::ui::TableViewCell* NVLTable::cellForRowAt(platform::ui::TableView& tableView,
                                                    platform::ui::IndexPath indexPath) {
  auto& cell = tableView.dequeue<NVLTableCell>(NVLTableCell::kReuseIdentifier, indexPath);
  const auto at = static_cast<std::size_t>(indexPath.row);
  if (at < rows.size()) cell.configure(rows[at].entries, rows[at].isHeader, hasFixedLines, indexPath.row);
  return &cell;
}

std::optional<double> NVLTable::heightForRowAt(platform::ui::TableView&, platform::ui::IndexPath indexPath) {
  // Each row is drawn as tall as it was measured, so no text is cut off.
  const auto at = static_cast<std::size_t>(indexPath.row);
  // A row without a measurement falls back to one line.
  return at < rowHeights_.size() ? rowHeights_[at] : kLineHeight;
}

} // namespace velmora
