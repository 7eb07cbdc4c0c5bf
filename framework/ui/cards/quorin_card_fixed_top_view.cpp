/*
 * Builds a card header with an extra centred label in its bubble and colours its texts black
 * without asking for the appearance. The constructor loads the layout before colouring, because
 * the texts exist only once the nib has run.
 */
#include "framework/ui/cards/quorin_card_fixed_top_view.h"

#include "framework/kit/library_nib.h"
#include "framework/ui/cards/card_palette.h"

namespace quorin {

using platform::graphics::Color;
using platform::ui::View;

QuorinCardFixedTopView::QuorinCardFixedTopView(platform::graphics::Rect frame) : CardHeaderView(frame) {
  contentView = &loadContentView(*this, "QuorinCardFixedTopView", &QuorinCardFixedTopView::nib);
  pinCardEdges(*contentView, *this);
  updateColors();
}

std::unique_ptr<View> QuorinCardFixedTopView::nib(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<View>();
  auto* header = owner.as<QuorinCardFixedTopView>();
  // Must run before the label is made, since the label goes into the header's bubble.
  buildHeader(*root, header, nullptr);
  auto& label =
      header != nullptr ? header->bubble->add<platform::ui::Label>() : root->add<platform::ui::Label>();
  label.setTextAlignment(platform::ui::TextAlignment::center);
  // Touches pass through the label to the bubble beneath it.
  label.setUserInteractionEnabled(false);
  if (header != nullptr) {
    pinCardEdges(label, *header->bubble);
    header->bubbleLabel = &label;
  }
  return root;
}

void QuorinCardFixedTopView::updateColors() {
  colorTexts(Color::black());
}

void QuorinCardFixedTopView::bubbleColor(Color color) {
  bubble->setBackgroundColor(color);
}

} // namespace quorin
