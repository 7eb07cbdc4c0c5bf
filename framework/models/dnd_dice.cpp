#include "framework/models/dnd_dice.h"

#include "framework/look/zi_vu_zeri.h"
#include "framework/support/saturating_math.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorin {

namespace foundation = platform::foundation;

namespace {

struct DiceRow {
  std::string_view rawValue;
  std::int64_t value;
  ZiVUzeri::Case icon;
  bool hitDie;
};

// Indexed by DnDDice::Case.
constexpr auto kDiceRows = std::to_array<DiceRow>({
#define DND_DICE_CASE(name, ...) {__VA_ARGS__},
#include "framework/models/dnd_dice.def"
});

// A player's usual set: d4 to d20, without d2, d3 and d100.
constexpr std::array<DnDDice::Case, 6> kStandardSet{DnDDice::d4,  DnDDice::d6,  DnDDice::d8,
                                                    DnDDice::d10, DnDDice::d12, DnDDice::d20};

template <typename Value, typename Make>
std::vector<Value> mapped(const std::vector<DnDDice>& dice, Make make) {
  std::vector<Value> values;
  values.reserve(dice.size());
  for (DnDDice die : dice)
    values.push_back(make(die));
  return values;
}

std::vector<std::string> rawValues(const std::vector<DnDDice>& dice) {
  return mapped<std::string>(dice, [](DnDDice die) { return die.rawValue(); });
}

// --- dice text ---

constexpr std::string_view kRightSingleQuotationMark = "\u2019";

/// Without apostrophes, lower-cased, trimmed, and without blanks.
std::string cleanDiceText(std::string_view text) {
  std::string clean = foundation::replacingOccurrences(text, "'", "");
  clean = foundation::replacingOccurrences(clean, kRightSingleQuotationMark, "");
  clean = foundation::trimmingWhitespaceAndNewlines(foundation::lowercased(clean));
  return foundation::replacingOccurrences(clean, " ", "");
}

bool holdsMoreThanOneDie(std::string_view text) {
  return std::count(text.begin(), text.end(), 'd') > 1;
}

bool containsText(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// Terms split at "+", then at "-"; the parts after a minus carry its sign. A minus before a lone
/// "d" would subtract dice, which the expression cannot hold, so those parts keep no sign.
std::vector<std::string> signedPieces(std::string_view clean) {
  std::vector<std::string> pieces;
  for (const std::string& rawTerm : foundation::split(clean, "+")) {
    const std::string term = foundation::trimmingWhitespaceAndNewlines(rawTerm);
    if (!containsText(term, "-")) {
      pieces.push_back(term);
      continue;
    }
    const std::vector<std::string> parts = foundation::split(term, "-");
    const bool subtractsDice = std::find(parts.begin(), parts.end(), "d") != parts.end();
    pieces.push_back(foundation::trimmingWhitespaceAndNewlines(parts.front()));
    for (std::size_t position = 1; position < parts.size(); ++position) {
      const std::string part = foundation::trimmingWhitespaceAndNewlines(parts[position]);
      // Said for each part that loses its sign.
      if (subtractsDice) foundation::log("subtracting a dice???");
      pieces.push_back(subtractsDice ? part : "-" + part);
    }
  }
  return pieces;
}

std::shared_ptr<VLDice> parseDiceText(std::string_view text);

std::string_view withoutLeadingMinus(std::string_view piece) {
  return piece.starts_with('-') ? piece.substr(1) : piece;
}

/// The last dice piece gives the dice; whole-number pieces add up to the base; others are skipped.
std::shared_ptr<VLDice> parseSum(std::string_view clean) {
  std::shared_ptr<VLDice> dice;
  std::int64_t total = 0;
  for (const std::string& piece : signedPieces(clean)) {
    if (containsText(piece, "d")) {
      // The expression cannot subtract dice, so a dice term after a minus is read without its sign.
      // Kept, the sign would send the term back into this sum for ever.
      dice = parseDiceText(withoutLeadingMinus(piece));
    } else if (const auto number = foundation::parseInteger(piece)) {
      total = saturatingAdd(total, *number);
    }
  }
  return std::make_shared<VLDice>(dice ? dice->num : 0, dice ? dice->type : 0, total);
}

std::shared_ptr<VLDice> parseCountAndFaces(std::string_view clean) {
  const std::vector<std::string> parts = foundation::split(clean, "d");
  const std::int64_t count = foundation::parseInteger(parts[0]).value_or(0);
  const std::int64_t faces = parts.size() > 1 ? foundation::parseInteger(parts[1]).value_or(0) : 0;
  return std::make_shared<VLDice>(count, faces);
}

std::shared_ptr<VLDice> parseDiceText(std::string_view text) {
  if (text.empty()) return std::make_shared<VLDice>();
  // The check runs on the text as given, so an upper-case D does not count.
  if (holdsMoreThanOneDie(text)) {
    foundation::log("more than one dice, invalid");
    return nullptr;
  }
  const std::string clean = cleanDiceText(text);
  if (containsText(clean, "+") || containsText(clean, "-")) return parseSum(clean);
  if (containsText(clean, "d")) return parseCountAndFaces(clean);
  return std::make_shared<VLDice>(0, 0, foundation::parseInteger(clean));
}

} // namespace

const DnDDice::Index& DnDDice::caseIndex() {
  static const Index index(kDiceRows);
  return index;
}

std::int64_t DnDDice::value() const {
  return caseRow(kDiceRows, *this).value;
}

std::optional<std::int64_t> DnDDice::roll(platform::foundation::RandomSource& source) const {
  return source.uniformInRange(1, value());
}

platform::graphics::Image DnDDice::icon() const {
  return ZiVUzeri(caseRow(kDiceRows, *this).icon).template_();
}

std::vector<std::int64_t> DnDDice::actions::standardDiceValues() const {
  return mapped<std::int64_t>(constants::standard(), [](DnDDice die) { return die.value(); });
}

std::vector<std::string> DnDDice::actions::standardDiceNames() const {
  return rawValues(constants::standard());
}

std::vector<std::string> DnDDice::actions::hitDiceNames() const {
  return rawValues(constants::hitDice());
}

std::vector<platform::graphics::Image> DnDDice::actions::standardSet() const {
  std::vector<platform::graphics::Image> images;
  images.reserve(kStandardSet.size());
  for (DnDDice die : kStandardSet)
    images.push_back(die.icon());
  return images;
}

std::optional<DnDDice> DnDDice::actions::getDiceFromIndex(std::optional<std::int64_t> index) const {
  if (!index) return std::nullopt;
  for (DnDDice dice : allCases()) {
    if (dice.value() == *index) return dice;
  }
  return std::nullopt;
}

std::shared_ptr<VLDice> DnDDice::actions::getDiceFrom(std::string_view text) const {
  return parseDiceText(text);
}

const std::vector<DnDDice>& DnDDice::constants::standard() {
  return allCases();
}

const std::vector<DnDDice>& DnDDice::constants::hitDice() {
  static const std::vector<DnDDice> list = [] {
    std::vector<DnDDice> built;
    for (DnDDice dice : allCases()) {
      if (caseRow(kDiceRows, dice).hitDie) built.push_back(dice);
    }
    return built;
  }();
  return list;
}

} // namespace quorin
