#pragma once

// What the review pane of a home-made feature's detail screen shows on its card, in the card's
// medium size: the texts, the colour of the feature's kind and the badge of its source.

#include "app/store/velmora_model.h"
#include "framework/rules/dnd_source_type.h"
#include "platform/graphics/color.h"

#include <optional>
#include <string>

namespace velmora {

struct CustomFeatureReviewCard {
  enum class Badge {
    /// The feature could not be read: the card keeps the badge it had.
    leftAsItIs,
    hidden,
    /// Shows the icon of `source`.
    shown,
  };

  /// The stored name, "error" without one.
  std::string title;
  /// Always "Custom".
  std::string sublabel1;
  /// "Level 3 Feature", "No Level", "Feat", …; "error" for a stored kind no feature has.
  std::string sublabel2;
  /// The kind's colour; a fixed orange for an unknown kind.
  platform::graphics::Color color;
  Badge badge = Badge::leftAsItIs;
  std::optional<quorin::DnDSourceType> source;

  /// The card of a stored home-made feature or feat.
  static CustomFeatureReviewCard from(CustomPFeature& customFeature);
};

} // namespace velmora
