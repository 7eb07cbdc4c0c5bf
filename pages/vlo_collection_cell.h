#pragma once

// One item of the icon and colour picker panes: an icon or a colour swatch, at full strength when
// selected and dimmed otherwise. It does not clip, so the swatch's shadow shows around it.

#include "pages/kit/quorin_views.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"
#include "platform/ui/collection_view_cell.h"
#include "platform/ui/image_view.h"

namespace vlo {

class VLOCollectionCell : public platform::ui::CollectionViewCell {
public:
  static constexpr double kDimmedAlpha = 0.3;

  VLOCollectionCell();

  // Outlets of the nib "VLOCollectionCell"; the cell owns them (Qt parenting).
  QuorinView* colorView = nullptr;
  platform::ui::ImageView* iconView = nullptr;

  void configure(const platform::graphics::Image& icon, bool isSelected);
  void configure(const platform::graphics::Color& color, bool isSelected);
  void layoutSubviews() override;
};

} // namespace vlo
