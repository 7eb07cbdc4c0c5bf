/*
 * Builds the card of a stored feature in two stages: the kind, read from the stored type, gives
 * label and colour, then the converted feature gives source and badge. The card starts out with
 * the colour for an unknown kind, and a failed conversion returns early with the badge left as it
 * is.
 */
#include "app/content-file/custom_feature_review_card.h"

#include "app/universal/features/uvl_feature_container.h"
#include "framework/data/classes/dnd_feature_type.h"

namespace velmora {

using quorin::DnDFeatureType;

namespace {

constexpr auto unknownKindColor = platform::graphics::Color::fromRgb255(241, 90, 37);

std::string kindLabel(DnDFeatureType kind, std::int64_t level) {
  if (kind == DnDFeatureType::leveledFeature) return "Level " + std::to_string(level) + " Feature";
  return kind.proper();
}

} // namespace

CustomFeatureReviewCard CustomFeatureReviewCard::from(CustomPFeature& customFeature) {
  CustomFeatureReviewCard card{.title = customFeature.name().value_or("error"),
                               .sublabel1 = "Custom",
                               .sublabel2 = "",
                               .color = unknownKindColor,
                               .badge = Badge::leftAsItIs,
                               .source = std::nullopt};
  if (const auto kind = DnDFeatureType::actions().getFeatureTypeFrom(customFeature.type())) {
    card.sublabel2 = kindLabel(*kind, customFeature.level());
    card.color = kind->color();
  }
  const auto container = convert(&customFeature);
  // A failed conversion replaces the label, but the title and a colour already taken from the kind
  // stay.
  if (!container) {
    card.sublabel2 = "error";
    return card;
  }
  card.source = container->sourceType();
  card.badge = card.source ? Badge::shown : Badge::hidden;
  return card;
}

} // namespace velmora
