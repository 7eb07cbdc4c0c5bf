/*
 * Draws one table row as a horizontal stack of labels. The nib builder supplies the empty stack,
 * and `configure` fills it anew for the entries of a row. A cell made directly, without the nib,
 * has the fonts but a null `rowStack`, so it can serve for measuring but must not be configured.
 */
#include "app/ui/cells/nvl_table_cell.h"

#include <string>

#include "app/ui/program_nib.h"
#include "framework/kit/edge_pinning.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::ui::Label;

constexpr double kFontSize = 14;
constexpr double kTwelfths = 12;

std::unique_ptr<platform::ui::View> buildTableCell(const platform::ui::NibOwner&) {
  auto cell = std::make_unique<NVLTableCell>();
  auto& stack = cell->contentView()->add<platform::ui::StackView>();
  stack.setAxis(platform::ui::LayoutAxis::horizontal);
  stack.setDistribution(platform::ui::StackView::Distribution::fill);
  stack.setAlignment(platform::ui::StackView::Alignment::fill);
  quorin::pinEdges(stack, *cell->contentView());
  cell->rowStack = &stack;
  return cell;
}

/// The two alternating row colours of the appearance: even rows, odd rows.
std::pair<Color, Color> rowColors(const NVLTableCell& cell, bool dark) {
  // Dark mode uses fixed colours; `color1` and `color2` take effect in light mode alone.
  if (dark) return {Color::fromRgb255(150, 150, 150).darkened(30), Color::fromRgb255(53, 65, 71)};
  return {cell.color1, cell.color2};
}

} // namespace

NVLTableCell::NVLTableCell(std::string reuseIdentifier)
    : TableViewCell(std::move(reuseIdentifier)),
      fixedRegularFont(platform::ui::FontLibrary::font("Montserrat-Regular", kFontSize)),
      fixedHeaderFont(platform::ui::FontLibrary::font("Montserrat-SemiBold", kFontSize)) {}

platform::ui::Nib NVLTableCell::nib() {
  return programNib("NVLTableCell", buildTableCell);
}

void NVLTableCell::configure(const std::vector<std::shared_ptr<quorin::VLEntry>>& entries, bool isHeader,
                             bool fixedLines, std::int64_t row) {
  // A reused cell still holds the labels of its former row. They are taken off from the back until
  // the stack is empty, or the new labels would line up behind them.
  while (!rowStack->arrangedSubviews().empty()) {
    std::unique_ptr<platform::ui::View> gone(rowStack->arrangedSubviews().back());
    gone->removeFromSuperview();
  }
  const bool dark = quorin::Quorin::actions{}.isDarkMode();
  const auto [even, odd] = rowColors(*this, dark);
  // Rows count from 0, so the first row takes the even colour; a header follows the same
  // alternation.
  const Color rowColor = row % 2 == 0 ? even : odd;
  rowStack->setBackgroundColor(rowColor);
  setBackgroundColor(rowColor);
  for (std::size_t index = 0; index < entries.size(); ++index) {
    const quorin::VLEntry& entry = *entries[index];
    auto& label = rowStack->arrange<Label>();
    // Must agree with `NVLTable::measuredHeight`, which gives fixed rows a single line's height.
    label.setNumberOfLines(fixedLines ? 1 : 0);
    if (fixedLines) platform::foundation::log("fixed lines");
    label.setText(entry.value());
    label.setFont(isHeader ? fixedHeaderFont : fixedRegularFont);
    label.setTextColor(dark ? Color::white() : Color::black());
    label.setTextAlignment(platform::ui::TextAlignment::center);
    label.setBackgroundColor(rowColor);
    // The last label gets no width constraint and fills what is left, so sizes that do not add up
    // to twelve cannot conflict with the stack's width. With raw sizes 3 and 9 in a row of 320,
    // the first label gets 0.25 of it, 80, and the last the remaining 240.
    if (index + 1 < entries.size()) {
      label.widthAnchor()
          .constraintEqualTo(rowStack->widthAnchor(), entry.size().rawValue() / kTwelfths, 0)
          ->setActive(true);
    }
  }
}

} // namespace velmora
