#pragma once

// What the creation detail screen and the creators' last pages show of one creation: a tile card
// and titled boxes. The builders of every kind produce this value first, so that the texts can be
// checked without a pane, and `show` hands it to the review pane.

#include "pages/vlo_review_pane.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {
class VLSource;
}

namespace velmora {

class VLCDSource;

struct ReviewCard {
  vlo::VLOCardState state = vlo::VLOCardState::long_;
  std::string title;
  std::string subtitle1 = "Custom";
  std::string subtitle2;
  /// One image; none shows the card's placeholder icon layout.
  std::optional<platform::graphics::Image> icon;
  platform::graphics::Color color;
  std::optional<platform::graphics::Color> secondColor;
  /// The source type's icon; none hides the badge.
  std::optional<platform::graphics::Image> badge;
};

struct CreationReview {
  ReviewCard card;
  std::vector<std::string> titles;
  std::vector<std::string> contents;

  void add(std::string title, std::string content);
};

/// Fills the card and replaces every box of the pane; a pane without its card is left alone.
void show(vlo::VLOReviewPane& pane, const CreationReview& review);

// Texts every builder shares.

/// The text as stored (untrimmed), or `fallback` when it is absent or blank.
std::string orFallback(const std::optional<std::string>& text, const std::string& fallback);
/// The readable source, "None" when there is none or it reads blank.
std::string sourceText(const std::shared_ptr<quorin::VLSource>& source);
/// The icon of the source's type; none without a source or a type.
std::optional<platform::graphics::Image> sourceBadge(const std::shared_ptr<quorin::VLSource>& source);
/// The reference document as canon: the source of a built-in payload.
std::shared_ptr<quorin::VLSource> builtInSource();
/// "15 Gold Piece(s)", or "Free/No Cost/Priceless" for 0.
std::string costText(std::int64_t value, const std::string& currencyRawValue);
/// "2.0 lbs.", or "None" for 0 when `noneWhenZero`.
std::string weightText(double weight, bool noneWhenZero);
/// A raw value with its first letter in upper case ("martial" → "Martial").
std::string firstLetterUpper(const std::string& rawValue);

} // namespace velmora
