#pragma once

// A colour swatch (or token icon) with a dimming overlay and a checkmark, for the new-session
// alert's colour rows and the character web's token alert.

#include "platform/ui/collection_view_cell.h"
#include "platform/ui/image_view.h"

namespace velmora {

class NewCharacterTokenCell : public platform::ui::CollectionViewCell {
public:
  static constexpr const char* kReuseIdentifier = "newCharacterTokenCell";
  static constexpr double kDimmed = 0.5;

  NewCharacterTokenCell();

  platform::ui::ImageView* icon = nullptr;
  platform::ui::View* highlightOverlay = nullptr;
  platform::ui::ImageView* checkmark = nullptr;
  bool useCheckmark = false;

  /// A chosen swatch shows its checkmark; the others are dimmed.
  void setSelected(bool selected);
  /// Dims the swatch while it is highlighted; the checkmark shows otherwise when it is used.
  void setHighlighted(bool highlighted);
};

} // namespace velmora
