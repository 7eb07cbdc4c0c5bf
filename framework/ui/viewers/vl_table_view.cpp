/*
 * Draws a table by stacking one horizontal row of labels under another, with heights worked out
 * from the text at the table's current width. Rows are collected first and drawn by redraw(),
 * which discards the old views, picks colours row by row, and then sets the table's own height and
 * height constraint. It remembers the width and rows it used, so needsRedraw() can tell a host
 * whether drawing again would change anything. The delegate hears of redraws and layout passes;
 * the table never redraws itself on layout.
 */
#include "framework/ui/viewers/vl_table_view.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "framework/kit/kit_colors.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/subview_search.h"

namespace quorin {

namespace {

using platform::graphics::Color;
using platform::graphics::Font;
using platform::graphics::Rect;
using platform::ui::Label;
using platform::ui::StackView;

// The platform's standard light grey.
constexpr Color kLightGrey = Color(2.0 / 3, 2.0 / 3, 2.0 / 3);
constexpr double kTwelfths = 12;

Color tableBackground(bool dark) {
  return dark ? kDarkSurfaceColor : Color::white();
}

Font regularFont() {
  return platform::ui::FontLibrary::font("Montserrat-Regular", VLTableView::kFontSize);
}

Font boldFont() {
  return platform::ui::FontLibrary::font("Montserrat-Bold", VLTableView::kFontSize);
}

bool isBlankRow(const VLRow& row) {
  // The size test comes first, so front() is never called on a row without cells; such a row does
  // not count as blank.
  return row.entries.size() == 1 && row.entries.front()->size() == VLTableSize::VL12 &&
         row.entries.front()->value().empty();
}

// The same cells in the same order (cells never change) and the same header flags.
bool sameRows(const std::vector<VLRow>& lhs, const std::vector<VLRow>& rhs) {
  return std::equal(lhs.begin(), lhs.end(), rhs.begin(), rhs.end(), [](const VLRow& a, const VLRow& b) {
    return a.isHeader == b.isHeader && a.entries == b.entries;
  });
}

// Picks each row's colour. Without inversion the colours simply alternate; with it a blank row
// takes the table's colour, and the first row of several cells after it restarts the alternation.
class RowColoring {
public:
  RowColoring(bool invert, bool dark)
      : invert_(invert), dark_(dark), colors_(VLTableView::tableRowColors(dark)) {}

  // Carries state from row to row, so it must be called exactly once per row, in order. With
  // inversion and a blank row at index 2, rows 0 and 1 get colours 0 and 1. Row 3 would get colour
  // 1, but takes colour 0 and raises the offset to 1, so row 4 gets (4 + 1) % 2 = 1.
  Color colorFor(const VLRow& row, std::size_t index) {
    const Color normal = colors_[(index + offset_) % 2];
    if (!invert_) return normal;
    if (isBlankRow(row)) {
      afterBlank_ = true;
      return tableBackground(dark_);
    }
    // A single-cell row after a blank one keeps its normal colour and leaves the flag set, so the
    // restart waits for the next row that has several cells.
    if (row.entries.size() != 1 && afterBlank_) {
      ++offset_;
      afterBlank_ = false;
      return colors_[0];
    }
    return normal;
  }

private:
  bool invert_;
  bool dark_;
  std::vector<Color> colors_;
  bool afterBlank_ = false;
  std::size_t offset_ = 0;
};

} // namespace

VLTableView::VLTableView(Rect frame) : View(frame) {
  setUp();
}

VLTableView::VLTableView(Rect frame, std::vector<VLRow> newRows) : VLTableView(frame) {
  rows = std::move(newRows);
  // No delegate can be set yet, so this first drawing is not reported to anyone.
  redraw();
}

std::vector<Color> VLTableView::tableRowColors(bool dark) {
  if (dark) return {kDarkSurfaceColor.lightened(60), kDarkSurfaceColor.lightened(15)};
  return {kLightGrey, Color::white()};
}

double VLTableView::contentHeight() const {
  double lowest = 0;
  for (const StackView* row : platform::ui::subviewsOf<StackView>(*this))
    lowest = std::max(lowest, row->frame().maxY());
  return lowest;
}

void VLTableView::setUp() {
  setBackgroundColor(tableBackground(Quorin::actions().isDarkMode()));
}

void VLTableView::add(VLRow row) {
  // Rows stay unset until the first add, which lets redraw() tell a table that was never filled
  // from one whose list is empty.
  if (!rows) {
    platform::foundation::log("no rows, create array");
    rows.emplace();
  }
  rows->push_back(std::move(row));
}

double VLTableView::labelHeight(VLTableSize size, const std::string& text, const Font& font) const {
  // The cell's share of the width: a raw size of 6 in a table 334 points wide gives 334 * 6 / 12 =
  // 167. Before the table has a width this is 0, so the measurement means little.
  const double width = frame().width() * size.rawValue() / kTwelfths;
  Label label(Rect{{0, 0}, {width, 0}});
  label.setNumberOfLines(0);
  label.setText(text);
  label.setFont(font);
  return label.sizeThatFits({width, std::numeric_limits<double>::max()}).height;
}

// Adds one row at the given top edge and returns its height, which the caller adds up to place the
// next row.
double VLTableView::drawRow(const VLRow& row, const Color& color, bool dark, double top) {
  auto& stack = add<StackView>();
  stack.setAxis(platform::ui::LayoutAxis::horizontal);
  stack.setSpacing(0);
  stack.setDistribution(StackView::Distribution::fillProportionally);
  double tallest = 0;
  for (const auto& entry : row.entries) {
    auto& label = stack.add<Label>();
    label.setText(entry->value());
    label.setTextAlignment(platform::ui::TextAlignment::center);
    label.setTextColor(dark ? Color::white() : Color::black());
    label.setBackgroundColor(color);
    if (shouldAdjustRowHeightForContents) label.setNumberOfLines(0);
    label.setFont(row.isHeader ? boldFont() : regularFont());
    stack.addArrangedSubview(&label);
    label.widthAnchor()
        .constraintEqualTo(stack.widthAnchor(), entry->size().rawValue() / kTwelfths, 0)
        ->setActive(true);
    // Header rows are measured in the regular face too.
    tallest = std::max(tallest, labelHeight(entry->size(), entry->value(), regularFont()));
  }
  double height = kRowHeight;
  // The tallest cell sets the height for the whole row: a text 34 points high gives 42. A row
  // without cells leaves tallest at 0 and keeps the standard 24.
  if (shouldAdjustRowHeightForContents && tallest > 0) height = tallest + kRowPadding;
  stack.setFrame(Rect{{0, top}, {frame().width(), height}});
  return height;
}

void VLTableView::redraw() {
  if (!rows) {
    platform::foundation::log("no rows");
    // Returns before the old views are removed and before the delegate is told, so nothing
    // changes.
    return;
  }
  // Removes every subview, not just row stacks. The unique_ptr takes over the last one and deletes
  // it at the end of the turn, once it is detached; detaching shortens the list, which ends the
  // loop.
  while (!subviews().empty()) {
    std::unique_ptr<View> gone(subviews().back());
    gone->removeFromSuperview();
  }
  const bool dark = Quorin::actions().isDarkMode();
  RowColoring coloring(shouldInvertColors, dark);
  double top = 0;
  double diff = 0;
  for (std::size_t index = 0; index < rows->size(); ++index) {
    const VLRow& row = (*rows)[index];
    const double height = drawRow(row, coloring.colorFor(row, index), dark, top);
    top += height;
    // Adds up the difference from the standard height: rows of 42 and 24 points give 18 + 0 = 18.
    // With adjustment off it stays 0.
    diff += height - kRowHeight;
  }
  // Recorded before the delegate is called, so a needsRedraw() from inside the callback already
  // answers for this drawing. The rows are copied, so later edits to the public list are noticed.
  drawnWidth_ = frame().width();
  drawnRows_ = rows;
  if (delegate != nullptr) delegate->didRedraw(diff);
  const double height = contentHeight();
  setFrame(Rect{frame().origin, {frame().width(), height}});
  setTranslatesAutoresizingMaskIntoConstraints(false);
  // One constraint is kept for the table's lifetime and only its constant changes; a second fixed
  // height would conflict with the first.
  if (heightConstraint_ == nullptr) {
    heightConstraint_ = heightAnchor().constraintEqualToConstant(height);
    heightConstraint_->setActive(true);
  } else {
    heightConstraint_->setConstant(height);
  }
}

bool VLTableView::needsRedraw() const {
  if (!drawnWidth_ || !drawnRows_ || !rows) return true;
  // The widths are compared exactly, so even a fraction of a point counts as a change.
  return *drawnWidth_ != frame().width() || !sameRows(*drawnRows_, *rows);
}

void VLTableView::layoutSubviews() {
  View::layoutSubviews();
  if (delegate != nullptr) delegate->didLayout(*this);
}

} // namespace quorin
