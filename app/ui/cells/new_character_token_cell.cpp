/*
 * Stacks an icon, a black overlay and a checkmark, and shows the state of the swatch through the
 * overlay's alpha and the checkmark. `setSelected` and `setHighlighted` write the same overlay
 * alpha, so the later call decides how dark the swatch looks.
 */
#include "app/ui/cells/new_character_token_cell.h"

#include "framework/kit/edge_pinning.h"
#include "framework/look/zi_vu_zeri.h"

namespace velmora {

namespace {

constexpr double kCornerRadius = 6;
constexpr double kCheckmarkInset = 12;

platform::graphics::Image checkmarkImage() {
  return quorin::ZiVUzeri(quorin::ZiVUzeri::checkmark).icon();
}

} // namespace

NewCharacterTokenCell::NewCharacterTokenCell() {
  platform::ui::View& content = *contentView();
  // The order of adding is the drawing order: the overlay darkens the icon, and the checkmark
  // stays above both.
  icon = &content.add<platform::ui::ImageView>();
  highlightOverlay = &content.add<platform::ui::View>();
  checkmark = &content.add<platform::ui::ImageView>();
  highlightOverlay->setBackgroundColor(platform::graphics::Color::black());
  checkmark->setContentMode(platform::ui::ContentMode::scaleAspectFit);
  quorin::pinEdges(*icon, content);
  quorin::pinEdges(*highlightOverlay, content);
  // With 12 points off each side, a swatch of 50 leaves the checkmark 26.
  quorin::pinEdges(*checkmark, content, {kCheckmarkInset, kCheckmarkInset, kCheckmarkInset, kCheckmarkInset});
  // The overlay is rounded like the icon, or its dark corners would stick out.
  for (platform::ui::View* view : {static_cast<platform::ui::View*>(icon), highlightOverlay}) {
    view->layer().setCornerRadius(kCornerRadius);
    view->setClipsToBounds(true);
  }
}

void NewCharacterTokenCell::setSelected(bool selected) {
  highlightOverlay->setAlpha(selected ? 0 : kDimmed);
  checkmark->setImage(checkmarkImage());
  checkmark->setAlpha(selected ? 1 : 0);
  checkmark->setHidden(!selected);
}

void NewCharacterTokenCell::setHighlighted(bool highlighted) {
  highlightOverlay->setAlpha(highlighted ? kDimmed : 0);
  checkmark->setImage(useCheckmark ? std::optional(checkmarkImage()) : std::nullopt);
  checkmark->setAlpha(useCheckmark && !highlighted ? 1 : 0);
}

} // namespace velmora
