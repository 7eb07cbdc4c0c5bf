#pragma once

// The link from an element cell to the sheet that shows it. The cell adopts its element view's
// delegate interface and hands each press on through the link, so the sheet reports it with the
// view's section and row; a press after the sheet is gone is dropped.

#include <cstdint>
#include <optional>

#include <QPointer>

#include "sheets/vle_sheet.h"

namespace vle {

class VLESheetReporter {
public:
  void connect(VLESheet& sheet) { sheet_ = &sheet; }
  void report(const VLEElementView& view, std::optional<std::int64_t> secondaryIndex) const {
    if (sheet_) sheet_->reportInteraction(view, secondaryIndex);
  }

private:
  QPointer<VLESheet> sheet_;
};

} // namespace vle
