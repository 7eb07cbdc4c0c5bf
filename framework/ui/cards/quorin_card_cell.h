#pragma once

// A collection cell that shows one vertical card in a rounded, shadowed container. A reused cell
// starts without the card's ability row, and on the circular layout the cell turns about the
// anchor point the layout gives without moving.

#include "framework/ui/cards/quorin_card_vert_view.h"
#include "platform/ui/collection_view_cell.h"
#include "platform/ui/layout_attributes.h"

namespace quorin {

class QuorinCardCell : public platform::ui::CollectionViewCell {
public:
  static constexpr double kContainerShadowOpacity = 0.3;
  static constexpr double kContainerShadowRadius = 3;
  /// Room between the cell's edges and the container, for the shadow.
  static constexpr double kContainerInset = 6;

  explicit QuorinCardCell(platform::graphics::Rect frame = {});

  // The cell's content view owns them.
  QuorinCardVertView* card = nullptr;
  platform::ui::View* container = nullptr;

  /// Rounds the container by 25 points with the standard shadow, nothing clipped.
  void layoutSubviews() override;
  void prepareForReuse() override;
  /// Takes the circular layout's anchor point and moves the centre to keep the cell in place.
  void apply(const platform::ui::LayoutAttributes& attributes) override;
};

} // namespace quorin
