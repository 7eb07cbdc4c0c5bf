/*
 * Builds one table row as a horizontal stack of labels and hosts it in a reusable cell. setUp
 * reads a VLERow from the content, discards the old labels and makes one label per entry, storing
 * that entry's fraction of the row in shares_. fittingHeight measures the labels with the same
 * fractions, so shares_ and the arranged labels must keep the same order. The cell filters out
 * content that holds no row before it reaches the view.
 */
#include "sheets/vle_table_row.h"

#include <algorithm>

#include "platform/foundation/log.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "sheets/kit/kit_colors.h"
#include "sheets/kit/library_nib.h"
#include "sheets/vle_actions.h"

namespace vle {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Label;
using platform::ui::View;

namespace {

constexpr double kFontSize = 14;
constexpr double kVerticalInset = 4;
constexpr double kTwelfths = 12;

// Fills in the row's stack pointer while building, so the constructor has it once loadContentView
// returns.
std::unique_ptr<View> buildTableRowNib(const platform::ui::NibOwner& owner) {
  auto* row = owner.as<VLETableRow>();
  auto content = std::make_unique<View>();
  row->stack = &content->add<platform::ui::StackView>();
  row->stack->setAxis(platform::ui::LayoutAxis::horizontal);
  row->stack->setAlignment(platform::ui::StackView::Alignment::fill);
  return content;
}

} // namespace

VLETableRow::VLETableRow(Rect frame) : VLEElementView(frame) {
  contentView = &loadContentView(*this, "VLETableRow", buildTableRowNib);
}

VLETableRow::~VLETableRow() {
  platform::foundation::log("deinit VLETableRow");
}

void VLETableRow::setUp(const VLEContent& rowData, bool wraps) {
  // Checked before anything is changed, so the early return leaves labels, colours and shares_
  // matching each other.
  const auto* row = contentValue<VLERow>(rowData, VLEKeys::elementRowData);
  if (row == nullptr) {
    platform::foundation::log("VLETableRow setUp(rowData:)");
    return;
  }
  const bool dark = VLEActions().isDarkMode();
  Color background = dark ? kDarkSurfaceColor : Color::white();
  Color text = dark ? Color::white() : Color::black();
  // A value of another type counts as absent: a text "blue" under this key leaves the appearance's
  // colour in place.
  if (const auto* color = contentValue<Color>(rowData, VLEKeys::backgroundColor)) background = *color;
  if (const auto* color = contentValue<Color>(rowData, VLEKeys::textColor)) text = *color;

  // A removed label goes with its width constraint.
  for (View* label : std::vector<View*>(stack->arrangedSubviews())) {
    // The loop walks a copy of the list, because removing a label changes the stack's own list.
    label->removeFromSuperview();
    delete label;
  }
  stack->setSpacing(0);
  stack->setDistribution(platform::ui::StackView::Distribution::fillProportionally);
  setBackgroundColor(background);

  shares_.clear();
  const auto font =
      platform::ui::FontLibrary::font(row->isHeader ? "Montserrat-Bold" : "Montserrat-Regular", kFontSize);
  for (const auto& entry : row->entries) {
    auto& label = stack->add<Label>();
    label.setText(entry->value);
    label.setTextAlignment(platform::ui::TextAlignment::center);
    label.setTextColor(text);
    if (wraps) label.setNumberOfLines(0);
    label.setFont(font);
    stack->addArrangedSubview(&label);
    // VL4 gives 4 / 12, so the label takes 120 points of a row 360 wide.
    const double share = entry->size.rawValue() / kTwelfths;
    label.widthAnchor().constraintEqualTo(stack->widthAnchor(), share, 0)->setActive(true);
    shares_.push_back(share);
  }
  setNeedsLayout();
  layoutIfNeeded();
}

void VLETableRow::layoutSubviews() {
  VLEElementView::layoutSubviews();
  contentView->setFrame(bounds());
  stack->setFrame(
      Rect(0, kVerticalInset, bounds().width(), std::max(0.0, bounds().height() - 2 * kVerticalInset)));
}

// Measures each label at its own share of the width and lets the tallest decide. With labels 17
// and 34 high the result is 34 + 2 * 4 = 42; a row without labels gives 8.
double VLETableRow::fittingHeight(double width) const {
  double tallest = 0;
  const auto& labels = stack->arrangedSubviews();
  for (std::size_t index = 0; index < labels.size() && index < shares_.size(); ++index)
    tallest = std::max(tallest, labels[index]->sizeThatFits({width * shares_[index], 0}).height);
  return tallest + 2 * kVerticalInset;
}

VLECellTableRow::VLECellTableRow(std::string reuseIdentifier) : VLEElementCell(std::move(reuseIdentifier)) {
  child = &contentView()->add<VLETableRow>();
  setSelectionStyle(SelectionStyle::none);
}

void VLECellTableRow::setUp(const VLEElement& /*element*/, const VLEContent& content) {
  // Content without a row ends here, so nothing is logged and the child keeps what it showed.
  if (contentValue<VLERow>(content, VLEKeys::elementRowData) == nullptr) return;
  child->setUp(content, true);
}

} // namespace vle
