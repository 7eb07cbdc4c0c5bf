/*
 * Turns a review value into what the review pane shows, and builds the badge and the short texts
 * that the kinds' reviews share. `add` grows two lists in step, so a title and its content sit at
 * the same index; `show` fills the card first and then hands both lists to the pane. The text
 * helpers answer absent, blank or zero input with a ready wording, so their callers can pass
 * stored values straight in.
 */
#include "app/ui/creation_review/creation_review.h"

#include "framework/models/vl_source.h"
#include "framework/rules/dnd_books.h"
#include "framework/rules/dnd_source_type.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/text.h"

#include <utility>

namespace velmora {

void CreationReview::add(std::string title, std::string content) {
  titles.push_back(std::move(title));
  contents.push_back(std::move(content));
}

void show(vlo::VLOReviewPane& pane, const CreationReview& review) {
  if (pane.card == nullptr) return;
  vlo::VLOTileView& card = *pane.card;
  // The optional holds a vector on both paths: without an icon `setUp` gets an empty list, not
  // `nullopt`.
  std::optional<std::vector<platform::graphics::Image>> icons;
  if (review.card.icon)
    icons = std::vector<platform::graphics::Image>{*review.card.icon};
  else
    icons = std::vector<platform::graphics::Image>{};
  card.setUp(review.card.state, review.card.title, review.card.subtitle1, review.card.subtitle2, icons);
  card.set(review.card.color, review.card.secondColor);
  card.set(review.card.badge);
  card.set(platform::graphics::Color::white());
  pane.setUpContentFor(review.titles, review.contents);
}

std::string orFallback(const std::optional<std::string>& text, const std::string& fallback) {
  return text ? quorin::nonBlank(*text, fallback) : fallback;
}

std::string sourceText(const std::shared_ptr<quorin::VLSource>& source) {
  return source ? quorin::nonBlank(source->readable(), "None") : "None";
}

std::optional<platform::graphics::Image> sourceBadge(const std::shared_ptr<quorin::VLSource>& source) {
  if (!source || !source->sourceType) return std::nullopt;
  return source->sourceType->icon();
}

std::shared_ptr<quorin::VLSource> builtInSource() {
  return std::make_shared<quorin::VLSource>(quorin::DnDBooks::systemReferenceDocument,
                                            quorin::DnDSourceType::canon);
}

std::string costText(std::int64_t value, const std::string& currencyRawValue) {
  if (value == 0) return "Free/No Cost/Priceless";
  return std::to_string(value) + " " + firstLetterUpper(currencyRawValue) + " Piece(s)";
}

std::string weightText(double weight, bool noneWhenZero) {
  // The caller decides how zero reads: with `noneWhenZero` false, a weight of 0 goes on to the
  // number and gives "0.0 lbs.".
  if (weight == 0 && noneWhenZero) return "None";
  return platform::foundation::decimalText(weight) + " lbs.";
}

std::string firstLetterUpper(const std::string& rawValue) {
  // Only the first byte is changed: "gold" becomes "G" + "old".
  if (rawValue.empty()) return rawValue;
  return platform::foundation::uppercased(rawValue.substr(0, 1)) + rawValue.substr(1);
}

} // namespace velmora
