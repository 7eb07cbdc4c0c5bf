/*
 * Nests a card in an inset container inside the cell, styles the container's shadow on layout and
 * adjusts the cell's centre when a circular layout hands it an anchor point. Each override calls
 * its base version first and then adds to the result.
 */
#include "framework/ui/cards/quorin_card_cell.h"

#include "framework/kit/circular_collection_view_layout.h"
#include "framework/ui/cards/card_palette.h"

namespace quorin {

namespace {

constexpr double kShadowOffsetY = 3;

} // namespace

QuorinCardCell::QuorinCardCell(platform::graphics::Rect frame) : CollectionViewCell(frame) {
  auto& box = contentView()->add<platform::ui::View>();
  pinCardEdges(box, *contentView(), {kContainerInset, kContainerInset, kContainerInset, kContainerInset});
  auto& shown = box.add<QuorinCardVertView>();
  pinCardEdges(shown, box);
  container = &box;
  card = &shown;
}

void QuorinCardCell::layoutSubviews() {
  CollectionViewCell::layoutSubviews();
  platform::ui::Layer& layer = container->layer();
  layer.setCornerRadius(kCardCornerRadius);
  layer.setShadowColor(platform::graphics::Color::black());
  layer.setShadowOpacity(kContainerShadowOpacity);
  layer.setShadowRadius(kContainerShadowRadius);
  layer.setShadowOffset({0, kShadowOffsetY});
  // The shadow is drawn outside the container's bounds, so masking on either this layer or the
  // cell's would cut it off.
  layer.setMasksToBounds(false);
  this->layer().setMasksToBounds(false);
}

void QuorinCardCell::prepareForReuse() {
  CollectionViewCell::prepareForReuse();
  card->topView()->shouldShowStats(false);
}

void QuorinCardCell::apply(const platform::ui::LayoutAttributes& attributes) {
  CollectionViewCell::apply(attributes);
  const auto* circular = dynamic_cast<const CircularCollectionViewLayoutAttributes*>(&attributes);
  // Attributes from other layouts carry no anchor point, so the base placement stands.
  if (circular == nullptr) return;
  layer().setAnchorPoint(circular->anchorPoint);
  const platform::graphics::Point moved = center();
  // Moving the anchor alone would shift the cell on screen. At height 480, an anchor y of 2.0
  // lowers the centre by 1.5 * 480 = 720, which cancels that shift.
  setCenter({moved.x, moved.y + (circular->anchorPoint.y - 0.5) * bounds().size.height});
}

} // namespace quorin
