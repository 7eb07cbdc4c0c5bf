#pragma once

// What the card tests read off a card: each layout's header and lines as a reader sees them.

#include "framework/ui/cards/quorin_card_alert_view.h"
#include "platform/graphics/color.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora::testing {

/// A line's text, or none while it is hidden.
using ShownLine = std::optional<std::string>;

struct ShownLayout {
  std::string name;
  std::string subtitle;
  std::string badge;
  bool originIconShown = false;
  std::vector<ShownLine> lines;
  ShownLine lower;
  std::vector<std::string> bottom;

  friend bool operator==(const ShownLayout&, const ShownLayout&) = default;
};

ShownLayout shownLayout(const quorin::QuorinCardView& layout);
/// The vertical layout, having checked that the horizontal one shows the same.
ShownLayout shownCard(quorin::QuorinCardAlertView& card);
std::string rgbText(const platform::graphics::Color& color);

} // namespace velmora::testing
