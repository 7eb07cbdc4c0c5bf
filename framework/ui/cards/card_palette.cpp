/*
 * Supplies the cards' shared title colour rule, their list of text faces and their layout steps.
 * The colour rule works on its arguments alone, while the layout functions change the view passed
 * to them, and cardContentHeight also resizes it.
 */
#include "framework/ui/cards/card_palette.h"

#include "framework/kit/edge_pinning.h"
#include "platform/ui/font_library.h"

#include <array>

namespace quorin {

namespace {

// Contrast runs from 1 for white on white to 21 for black, so this low limit keeps white on fairly
// bright colours too.
constexpr double kMinimumContrastWithWhite = 1.5;

// setUpCardPartsAhead loads the faces listed here, so a new face constant has to be added by hand
// or it is not loaded ahead. The array has static storage, which keeps the span from cardFaces()
// valid.
constexpr std::array kCardFaces{kCardNameFace,  kCardSubtitleFace,   kCardBadgeFace,       kCardDetailFace,
                                kCardTextFace,  kCardStackTitleFace, kCardStackButtonFace, kCardStatTitleFace,
                                kCardScoreFace, kCardModifierFace};

} // namespace

platform::graphics::Color cardTitleColor(const std::optional<platform::graphics::Color>& background) {
  using platform::graphics::Color;
  if (!background) return Color::white();
  // The comparison is strict: a contrast of exactly 1.5 gives black.
  return Color::contrastRatio(*background, Color::white()) > kMinimumContrastWithWhite ? Color::white()
                                                                                       : Color::black();
}

platform::graphics::Font CardFace::font() const {
  return platform::ui::FontLibrary::font(name, size);
}

std::span<const CardFace> cardFaces() {
  return kCardFaces;
}

void pinCardEdges(platform::ui::View& view, platform::ui::View& container,
                  platform::graphics::EdgeInsets insets) {
  pinEdges(view, container, insets);
}

void layOutCardNow(platform::ui::View& view) {
  view.layoutIfNeeded();
  // Called outright, so the view's own pass runs even when no layout was pending.
  view.layoutSubviews();
}

double cardContentHeight(platform::ui::View& view, double width, const platform::ui::View& lowest,
                         double margin) {
  constexpr double kRoomyHeight = 100000;
  // The view keeps this very tall frame afterwards, so a caller that shows it must set the real
  // one. With `lowest` ending at 484 and a margin of 16, the answer is 500.
  view.setFrame(platform::graphics::Rect{view.frame().origin, {width, kRoomyHeight}});
  view.layoutIfNeeded();
  for (platform::ui::View* child : view.subviews())
    child->layoutIfNeeded();
  return lowest.convertRect(lowest.bounds(), &view).maxY() + margin;
}

} // namespace quorin
