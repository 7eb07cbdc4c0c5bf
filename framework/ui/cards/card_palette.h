#pragma once

// The colours and small layout steps that the content cards share: the light and dark surfaces,
// the default accent, the rule that picks a readable title colour on a coloured badge or button,
// and edge pinning for the cards' layouts.

#include <optional>
#include <span>
#include <string_view>

#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/graphics/geometry.h"
#include "platform/ui/view.h"

namespace quorin {

inline constexpr platform::graphics::Color kCardLightSurface =
    platform::graphics::Color::fromRgb255(241, 242, 246);
inline constexpr platform::graphics::Color kCardDarkSurface =
    platform::graphics::Color::fromRgb255(53, 65, 71);
/// The dark surface lightened by 30: rows, bubbles and boxes on a dark card.
inline constexpr platform::graphics::Color kCardDarkRaised =
    platform::graphics::Color::fromRgb255(83, 95, 101);
/// The accent used when no colour is given.
inline constexpr platform::graphics::Color kCardAccent = platform::graphics::Color::fromRgb255(241, 90, 37);
/// Corner radius of the vertical and horizontal cards and of the card cell's container.
inline constexpr double kCardCornerRadius = 25;
/// The space between a card's edges and its content.
inline constexpr double kCardMargin = 16;
/// The text size of a card's running text.
inline constexpr double kCardTextSize = 13;
/// The title size and spacing of the stack of sections on the vertical and horizontal cards.
inline constexpr double kCardStackTitleSize = 15;
inline constexpr double kCardStackSpacing = 8;

/// A face and size that a card's text is set in.
struct CardFace {
  std::string_view name; ///< "Montserrat-Bold"
  double size = 0;

  platform::graphics::Font font() const;
};
inline constexpr CardFace kCardNameFace{"Montserrat-Bold", 22};
inline constexpr CardFace kCardSubtitleFace{"Montserrat-Medium", 15};
inline constexpr CardFace kCardBadgeFace{"Montserrat-Bold", 18};
inline constexpr CardFace kCardDetailFace{"Montserrat-Medium", 13};
inline constexpr CardFace kCardTextFace{"Montserrat-Regular", kCardTextSize};
inline constexpr CardFace kCardStackTitleFace{"Montserrat-SemiBold", kCardStackTitleSize};
inline constexpr CardFace kCardStackButtonFace{"Montserrat-Medium", 14};
inline constexpr CardFace kCardStatTitleFace{"Montserrat-Medium", 10};
inline constexpr CardFace kCardScoreFace{"Montserrat-SemiBold", 16};
inline constexpr CardFace kCardModifierFace{"Montserrat-Medium", 12};
/// Every face above: what a card's views set their texts in.
std::span<const CardFace> cardFaces();

/// White on a colour whose contrast with white exceeds 1.5, black on lighter ones; white without
/// a colour.
platform::graphics::Color cardTitleColor(const std::optional<platform::graphics::Color>& background);

/// Ties `view`'s four edges to `container`'s, inset by `insets`.
void pinCardEdges(platform::ui::View& view, platform::ui::View& container,
                  platform::graphics::EdgeInsets insets = {});

/// The height `view` needs at `width`: it is laid out that wide and very tall, and the answer is
/// the bottom of `lowest` (a view inside it whose content sets its own height) plus `margin`.
double cardContentHeight(platform::ui::View& view, double width, const platform::ui::View& lowest,
                         double margin);

/// Lays `view` out at once: pending constraints first, then its own pass.
void layOutCardNow(platform::ui::View& view);

} // namespace quorin
