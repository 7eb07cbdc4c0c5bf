#pragma once

// A dice expression: `num` dice of `type` faces plus an optional flat `base` ("2d6 + 3"), with its
// rolls, texts, dictionary form and keyed-record form.

#include "platform/foundation/random_source.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace quorin {

/// A shared, mutable reference object: hold it by `std::shared_ptr`. The setters change the
/// expression for every holder; `clone()` gives an independent copy. No invariant holds on the
/// fields: zero and negative values are stored as given, and the texts and rolls say what they
/// give.
///
/// Rolling draws from the given random source. A negative count or fewer than one face rolls no
/// dice (the result is the flat number alone); a roll never draws more than `kMostDiceRolled`
/// dice nor uses more than `kMostFaces` faces, so no typed or imported value can freeze the
/// program. Sums and maxima stop at the ends of the 64-bit range.
class VLDice {
public:
  static constexpr std::int64_t kMostDiceRolled = 10'000;
  static constexpr std::int64_t kMostFaces = 1'000'000;

  std::int64_t num = 0;
  std::int64_t type = 0;
  /// Absent is distinct from 0: the texts and record forms leave an absent base out.
  std::optional<std::int64_t> base;

  /// No dice, no faces, no base.
  VLDice() = default;
  VLDice(std::int64_t num, std::int64_t type, std::optional<std::int64_t> base = std::nullopt);
  /// One die of `type` faces.
  explicit VLDice(std::int64_t type);
  /// A copy of the fields of `dice`; no dice gives no dice, no faces and base 0 (present).
  explicit VLDice(const std::shared_ptr<const VLDice>& dice);
  VLDice(const VLDice&) = delete;
  VLDice& operator=(const VLDice&) = delete;

  /// The dictionary form; null when the dictionary is empty or "num" or "type" is missing or not
  /// a whole number. A "base" of another kind leaves the base absent.
  static std::shared_ptr<VLDice> fromDictionary(const nlohmann::json& dictionary);
  /// The keyed-record form; throws `DecodingError` when "num" or "type" is missing or any of the
  /// three keys holds something other than a whole number.
  static std::shared_ptr<VLDice> decode(const nlohmann::json& record);

  void setNum(std::int64_t newNum) { num = newNum; }
  void setType(std::int64_t newType) { type = newType; }
  void setBase(std::int64_t newBase) { base = newBase; }
  /// Adds to the base; an absent base counts as 0 and is present afterwards.
  void add(std::int64_t amount);

  std::shared_ptr<VLDice> clone() const;

  /// True when there are dice of some faces or a non-zero flat number.
  bool isValid() const;
  /// `num` times `type` plus the base, with no special cases.
  std::int64_t max() const;
  /// What a roll gives on average, rounded down ("2d6 + 3" gives 10, "1d6" 3): dice that a roll
  /// would not roll count for nothing, and the dice are limited as a roll limits them.
  std::int64_t average() const;

  std::int64_t
  roll(platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;
  /// Twice as many dice; the flat number is added once.
  std::int64_t
  critical(platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;
  /// Two rolls as (higher, lower): the first counts, the second is shown beside it.
  std::pair<std::int64_t, std::int64_t> advantageRoll(
      platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;
  /// Two rolls as (lower, higher).
  std::pair<std::int64_t, std::int64_t> disadvantageRoll(
      platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;

  /// "2d6 + 3", "2d6 - 3", "2d6", "5", or the empty text.
  std::string readable() const;
  /// As `readable`, but no dice of some faces read "0d6".
  std::string zeroReadable() const;
  /// As `readable` with the count doubled: "4d6 + 3".
  std::string readableCritical() const;
  /// "{num: 2, type: 6, base: 3}".
  std::string description() const;

  /// {"num", "type"} plus "base" when present.
  nlohmann::json dict() const;
  /// The keyed record: {"num", "type"} plus "base" when present.
  nlohmann::json encode() const;
};

/// `dice`, or new empty dice when there are none.
std::shared_ptr<VLDice> diceOrEmpty(std::shared_ptr<VLDice> dice);

} // namespace quorin
