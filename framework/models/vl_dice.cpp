/*
 * Computes, prints and stores dice expressions. Plain and critical rolls both go through
 * rollExpression, which draws through rollDice and adds the flat number; the advantage and
 * disadvantage pairs are two plain rolls. The texts share readableDice and flatNumberAlone in the
 * same way. Two readers build expressions from JSON: fromDictionary answers null on bad input,
 * while decode throws, and dict writes the form both accept. Sums saturate, and the number of dice
 * drawn is capped.
 */
#include "framework/models/vl_dice.h"

#include "framework/models/decoding_error.h"
#include "framework/models/model_description.h"
#include "framework/support/saturating_math.h"

#include <algorithm>

namespace quorin {

using platform::foundation::RandomSource;

namespace {

std::int64_t rollDice(std::int64_t count, std::int64_t faces, RandomSource& source) {
  if (count < 1 || faces < 1) return 0;
  count = std::min(count, VLDice::kMostDiceRolled);
  faces = std::min(faces, VLDice::kMostFaces);
  // At most 10^4 dice of 10^6 faces: the sum stays far below the 64-bit limit.
  std::int64_t total = 0;
  for (std::int64_t die = 0; die < count; ++die)
    total += source.uniformInRange(1, faces);
  return total;
}

/// The decimal of the magnitude, also for the smallest 64-bit value.
std::string magnitudeText(std::int64_t value) {
  // Subtracting in unsigned arithmetic wraps instead of overflowing: -3 gives 3, and the smallest
  // value gives 9223372036854775808, which a signed negation could not hold.
  const auto magnitude = static_cast<std::uint64_t>(value);
  return std::to_string(value < 0 ? 0 - magnitude : magnitude);
}

std::string diceText(std::int64_t count, std::int64_t faces) {
  return std::to_string(count) + "d" + std::to_string(faces);
}

/// The text of `count` dice when there are some (count above 0).
std::string readableDice(std::int64_t count, std::int64_t faces, std::optional<std::int64_t> base) {
  if (!base) return faces == 0 ? std::string() : diceText(count, faces);
  // Dice without faces leave just the flat number: 2d0 with base 5 reads "5", with base 0 nothing.
  if (faces < 1) return *base == 0 ? std::string() : std::to_string(*base);
  if (*base > 0) return diceText(count, faces) + " + " + std::to_string(*base);
  if (*base < 0) return diceText(count, faces) + " - " + magnitudeText(*base);
  return diceText(count, faces);
}

std::optional<std::string> flatNumberAlone(std::optional<std::int64_t> base) {
  if (base && *base != 0) return std::to_string(*base);
  return std::nullopt;
}

/// Steps shared by `roll()` and `critical()`, which differ only in how many dice they roll.
std::int64_t rollExpression(const VLDice& dice, std::int64_t count, RandomSource& source) {
  const std::int64_t flat = dice.base.value_or(0);
  if (dice.num == 0) return flat;
  if (dice.type == 0 && flat == 0) return 0;
  // The count is passed apart from dice.num so that a critical can double it without touching the
  // shared object; the flat number is added once, outside the dice.
  return saturatingAdd(rollDice(count, dice.type, source), flat);
}

} // namespace

VLDice::VLDice(std::int64_t num, std::int64_t type, std::optional<std::int64_t> base)
    : num(num), type(type), base(base) {}

VLDice::VLDice(std::int64_t type) : num(1), type(type) {}

VLDice::VLDice(const std::shared_ptr<const VLDice>& dice)
    : num(dice ? dice->num : 0), type(dice ? dice->type : 0), base(dice ? dice->base : 0) {}

std::shared_ptr<VLDice> VLDice::fromDictionary(const nlohmann::json& dictionary) {
  if (!dictionary.is_object() || dictionary.empty()) return nullptr;
  // A missing key and a value that is not a whole number both end as absent here, which refuses
  // num and type but merely drops base.
  const auto wholeNumberAt = [&dictionary](const char* key) -> std::optional<std::int64_t> {
    const auto found = dictionary.find(key);
    if (found == dictionary.end()) return std::nullopt;
    return wholeNumber(*found);
  };
  const auto num = wholeNumberAt("num");
  const auto type = wholeNumberAt("type");
  if (!num || !type) return nullptr;
  return std::make_shared<VLDice>(*num, *type, wholeNumberAt("base"));
}

std::shared_ptr<VLDice> VLDice::decode(const nlohmann::json& record) {
  const std::int64_t num = decodeWholeNumber(record, "num");
  const std::int64_t type = decodeWholeNumber(record, "type");
  return std::make_shared<VLDice>(num, type, decodeWholeNumberIfPresent(record, "base"));
}

void VLDice::add(std::int64_t amount) {
  base = saturatingAdd(base.value_or(0), amount);
}

std::shared_ptr<VLDice> VLDice::clone() const {
  // Copying is deleted, so the copy is built from the fields; an absent base stays absent.
  return std::make_shared<VLDice>(num, type, base);
}

bool VLDice::isValid() const {
  return (num != 0 && type != 0) || base.value_or(0) != 0;
}

std::int64_t VLDice::max() const {
  return saturatingAdd(saturatingMultiply(num, type), base.value_or(0));
}

std::int64_t VLDice::average() const {
  const std::int64_t flat = base.value_or(0);
  if (num < 1 || type < 1) return flat;
  // At most 10^4 dice of 10^6 faces: the product stays far below the 64-bit limit.
  const std::int64_t count = std::min(num, kMostDiceRolled);
  const std::int64_t faces = std::min(type, kMostFaces);
  // Multiplying before halving keeps the half points: 2d6 gives 2 * 7 / 2 = 7, where 2 * (7 / 2)
  // would give 6. The dice part is rounded before the flat number is added, so 1d6 - 5 gives 3 - 5
  // = -2.
  return saturatingAdd(count * (faces + 1) / 2, flat);
}

std::int64_t VLDice::roll(RandomSource& source) const {
  return rollExpression(*this, num, source);
}

std::int64_t VLDice::critical(RandomSource& source) const {
  // The doubled count still meets the cap in rollDice: 6000 dice become 12000, and 10000 are
  // rolled.
  return rollExpression(*this, saturatingMultiply(num, 2), source);
}

std::pair<std::int64_t, std::int64_t> VLDice::advantageRoll(RandomSource& source) const {
  const std::int64_t first = roll(source);
  const std::int64_t second = roll(source);
  return {std::max(first, second), std::min(first, second)};
}

std::pair<std::int64_t, std::int64_t> VLDice::disadvantageRoll(RandomSource& source) const {
  const std::int64_t first = roll(source);
  const std::int64_t second = roll(source);
  return {std::min(first, second), std::max(first, second)};
}

std::string VLDice::readable() const {
  if (num <= 0) return flatNumberAlone(base).value_or("");
  return readableDice(num, type, base);
}

std::string VLDice::zeroReadable() const {
  if (num > 0) return readableDice(num, type, base);
  // A flat number wins over the zero dice: 0d6 with base 3 reads "3", and with an absent or zero
  // base "0d6".
  if (auto flat = flatNumberAlone(base)) return *flat;
  return type >= 1 ? "0d" + std::to_string(type) : std::string();
}

std::string VLDice::readableCritical() const {
  if (num <= 0) return flatNumberAlone(base).value_or("");
  return readableDice(saturatingMultiply(num, 2), type, base);
}

std::string VLDice::description() const {
  return modelDescription(
      {{"num", textDescription(num)}, {"type", textDescription(type)}, {"base", textDescription(base)}});
}

nlohmann::json VLDice::dict() const {
  nlohmann::json dictionary = {{"num", num}, {"type", type}};
  // Tests presence, not value, so a base of 0 is written and read back as 0.
  if (base) dictionary["base"] = *base;
  return dictionary;
}

nlohmann::json VLDice::encode() const {
  // The keyed record carries the same keys as the dictionary form.
  return dict();
}

std::shared_ptr<VLDice> diceOrEmpty(std::shared_ptr<VLDice> dice) {
  return dice ? std::move(dice) : std::make_shared<VLDice>();
}

} // namespace quorin
