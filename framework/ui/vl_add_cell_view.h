#pragma once

// The "add" face that the program's lists show as their last row: a rounded face with a
// two-colour gradient that follows light or dark mode, over a view that casts its shadow.

#include "platform/ui/view.h"

namespace quorin {

class VLAddCellView : public platform::ui::View {
public:
  explicit VLAddCellView(platform::graphics::Rect frame = {});

  // Outlets of the nib "VLAddCellView"; the view owns every view (Qt parenting).
  platform::ui::View* contentView = nullptr;
  platform::ui::View* charBackground = nullptr;
  platform::ui::View* shadowBackground = nullptr;

  /// Re-applies gradient, corners and shadow for the current height and appearance.
  void layoutSubviews() override;

private:
  void commonInit();
};

} // namespace quorin
