#pragma once

// A table drawn as stacked rows of labels: each row is a horizontal stack whose cells take their
// twelfths of the table's width, rows alternate two colours, header rows are bold, and rows grow
// to fit wrapped text. Every redraw throws the old rows away and builds them again from `rows`,
// measured against the table's width at that moment, so a table that gets its width later must
// be redrawn.

#include <optional>
#include <string>
#include <vector>

#include "framework/models/vl_row.h"
#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/ui/forward.h"
#include "platform/ui/view.h"

namespace quorin {

class VLTableView;

/// Told about redraws and layout passes of a table. Observed, never owned.
class VLTableViewDelegate {
public:
  virtual ~VLTableViewDelegate() = default;
  /// At the end of every redraw that had rows: the rows' summed height beyond 24 points each.
  virtual void didRedraw(double /*diff*/) {}
  /// After every layout pass of the table.
  virtual void didLayout(VLTableView& /*table*/) {}
};

class VLTableView : public platform::ui::View {
public:
  static constexpr double kRowHeight = 24;
  static constexpr double kRowPadding = 8;
  static constexpr double kFontSize = 14;

  explicit VLTableView(platform::graphics::Rect frame = {});
  /// Stores the rows and draws them.
  VLTableView(platform::graphics::Rect frame, std::vector<VLRow> rows);

  std::optional<std::vector<VLRow>> rows;
  VLTableViewDelegate* delegate = nullptr;
  /// Kept for callers; header styling comes from each row.
  bool hasHeader = false;
  /// A row of one empty full-width cell takes the table's own colour and restarts the alternation.
  bool shouldInvertColors = false;
  /// When off every row is 24 points high and labels keep one line.
  bool shouldAdjustRowHeightForContents = true;

  /// The lowest bottom edge among the row stacks; 0 without rows drawn.
  double contentHeight() const;
  /// The background of the appearance at this moment (dark surface or white); not updated later.
  void setUp();
  /// Appends without drawing; the caller redraws once every row is added.
  void add(VLRow row);
  using View::add;
  /// Rebuilds the drawing from `rows`; without rows logs "no rows" and keeps the drawing.
  void redraw();
  /// The height `text` wraps to in `font` within `size` twelfths of the table's width.
  double labelHeight(VLTableSize size, const std::string& text, const platform::graphics::Font& font) const;
  /// True when the width or the rows differ from those of the last drawing (always before the
  /// first one), so a host can skip redraws that would change nothing.
  bool needsRedraw() const;

  void layoutSubviews() override;

  /// The two alternating row colours of the appearance: first, second.
  static std::vector<platform::graphics::Color> tableRowColors(bool dark);

private:
  double drawRow(const VLRow& row, const platform::graphics::Color& color, bool dark, double top);

  std::shared_ptr<platform::ui::LayoutConstraint> heightConstraint_;
  std::optional<double> drawnWidth_;
  std::optional<std::vector<VLRow>> drawnRows_;
};

} // namespace quorin
