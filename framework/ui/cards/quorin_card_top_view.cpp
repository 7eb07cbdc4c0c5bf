/*
 * Builds the card header by handing buildHeader a vertical stack made here for the lower part.
 * Text colours are chosen from the appearance once, in the constructor, while the badge can be
 * recoloured at any time.
 */
#include "framework/ui/cards/quorin_card_top_view.h"

#include "framework/kit/dark_appearance.h"
#include "framework/kit/library_nib.h"
#include "framework/ui/cards/card_palette.h"

namespace quorin {

using platform::graphics::Color;
using platform::ui::View;

QuorinCardTopView::QuorinCardTopView(platform::graphics::Rect frame) : CardHeaderView(frame) {
  contentView = &loadContentView(*this, "QuorinCardTopView", &QuorinCardTopView::nib);
  pinCardEdges(*contentView, *this);
  updateColors();
}

std::unique_ptr<View> QuorinCardTopView::nib(const platform::ui::NibOwner& owner) {
  auto root = std::make_unique<View>();
  auto& lowerStack = root->add<platform::ui::StackView>();
  lowerStack.setAxis(platform::ui::LayoutAxis::vertical);
  lowerStack.setTranslatesAutoresizingMaskIntoConstraints(false);
  auto* header = owner.as<QuorinCardTopView>();
  buildHeader(*root, header, &lowerStack);
  if (header != nullptr) {
    header->stackTwo = &lowerStack;
    // Needs the label to exist, so it comes after buildHeader. A minimum of zero adds no height of
    // its own.
    header->leftLowerHeight =
        header->leftLowerLabel->heightAnchor().constraintGreaterThanOrEqualToConstant(0);
    header->leftLowerHeight->setActive(true);
  }
  return root;
}

void QuorinCardTopView::updateColors() {
  colorTexts(usesDarkAppearance() ? Color::white() : Color::black());
}

// Overwrites the title colour as well, so a colour given to bubbleTitleColor lasts only if it is
// set after this call.
void QuorinCardTopView::bubbleColor(Color color) {
  bubble->setTitleColor(cardTitleColor(color));
  bubble->setBackgroundColor(color);
}

void QuorinCardTopView::bubbleTitleColor(Color color) {
  bubble->setTitleColor(color);
}

} // namespace quorin
