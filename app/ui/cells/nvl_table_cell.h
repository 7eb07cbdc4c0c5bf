#pragma once

// One row of the program's information tables (DM-screen information, NVL tables): a horizontal
// stack of labels, one per entry, each taking its entry's twelfths of the row and the last the
// rest. Rows alternate two colours of the appearance; headers are semibold.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/models/vl_entry.h"
#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/ui/nib.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/table_view_cell.h"

namespace velmora {

class NVLTableCell : public platform::ui::TableViewCell {
public:
  static constexpr const char* kReuseIdentifier = "nvlCell";
  /// The nib "NVLTableCell" of the main bundle.
  static platform::ui::Nib nib();

  explicit NVLTableCell(std::string reuseIdentifier = {});

  /// Replaces the row with one label per entry, coloured for row `row` of the table; with
  /// `fixedLines` each label keeps to one line, otherwise it wraps as far as it needs.
  virtual void configure(const std::vector<std::shared_ptr<quorin::VLEntry>>& entries, bool isHeader,
                         bool fixedLines, std::int64_t row);

  /// Outlet of the nib, inside the cell's content.
  platform::ui::StackView* rowStack = nullptr;
  double fixedLineHeight = 30;
  platform::graphics::Font fixedRegularFont;
  platform::graphics::Font fixedHeaderFont;
  platform::graphics::Color color1 = platform::graphics::Color::fromRgb255(195, 195, 195);
  platform::graphics::Color color2 = platform::graphics::Color::white();
};

} // namespace velmora
