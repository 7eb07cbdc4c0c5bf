/*
 * Builds integer lists in ascending order and derives the other forms from them. everyInteger
 * serves the inclusive ranges and stepped the ranges with a step; descendingRange reverses such a
 * list and logs it. The text lists pass their integers through signedText or prefixedTexts, the
 * latter with an empty prefix for bare decimals. When from lies above to, stringRange gives the
 * empty list, while intRange can count downward.
 */
#include "framework/support/range_helpers.h"

#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"

#include <algorithm>

namespace quorin {

namespace {

// Every integer from `low` through `high`, ascending; `high` is reached without stepping past the
// 64-bit range.
std::vector<std::int64_t> everyInteger(std::int64_t low, std::int64_t high) {
  std::vector<std::int64_t> values;
  if (low > high) return values;
  // The subtraction is unsigned because high - low can exceed the signed range, as from INT64_MIN
  // to INT64_MAX. The cap of 1u << 20 limits only the memory reserved in advance; a longer list
  // still grows as values are appended.
  values.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(
      static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1, 1u << 20)));
  for (std::int64_t value = low;; ++value) {
    values.push_back(value);
    if (value == high) break;
  }
  return values;
}

// `base + by × i` for i = 0 ..< count, stopping before the 64-bit range is left.
std::vector<std::int64_t> stepped(std::int64_t base, std::int64_t by, std::int64_t count) {
  std::vector<std::int64_t> values;
  std::int64_t value = base;
  for (std::int64_t i = 0; i < count; ++i) {
    values.push_back(value);
    if (__builtin_add_overflow(value, by, &value)) break;
  }
  return values;
}

std::string bracketed(const std::vector<std::int64_t>& values) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(values[i]);
  }
  return text + "]";
}

// Expects from above to and, unless inclusive, a positive step; intRange checks both before
// calling. The start is appended on its own because the steps are counted from the end value.
// Logging follows the reversal, so the line shows the order that is returned.
std::vector<std::int64_t> descendingRange(std::int64_t to, std::int64_t by, bool inclusive,
                                          std::int64_t from) {
  std::vector<std::int64_t> values;
  if (inclusive) {
    values = everyInteger(to, from);
  } else {
    values = stepped(to, by, (from - to) / by);
    values.push_back(from);
  }
  std::reverse(values.begin(), values.end());
  platform::foundation::log((inclusive ? "range : " : "range by : ") + bracketed(values));
  return values;
}

} // namespace

std::vector<std::string> stringRange(std::int64_t to, std::int64_t by, bool inclusive, std::int64_t from) {
  if (from > to) return {};
  // Decided before the step is looked at, so an equal start and end gives one text even with a
  // step of 0.
  if (from == to) return {std::to_string(from)};
  if (inclusive) return stringArray(everyInteger(from, to));
  if (by == 0) return {};
  // Counted from the start itself, so that 1 to 10 by 1 begins at 1.
  return stringArray(stepped(from, by, std::max<std::int64_t>(to / by, 0)));
}

std::vector<std::int64_t> intRange(std::int64_t to, std::int64_t by, bool inclusive, std::int64_t from) {
  if (from == to) return {from};
  // Leaves only positive divisors for the divisions below and in descendingRange.
  if (!inclusive && by <= 0) return {};
  // The + 1 counts the start itself: 1 to 9 by 3 gives 8 / 3 + 1 = 3 values, 1, 4 and 7.
  if (from < to) return inclusive ? everyInteger(from, to) : stepped(from, by, (to - from) / by + 1);
  return descendingRange(to, by, inclusive, from);
}

std::vector<std::string> signedTextRange(std::int64_t through, std::int64_t from) {
  std::vector<std::string> texts;
  for (std::int64_t value : everyInteger(from, through))
    texts.push_back(signedText(value));
  return texts;
}

std::vector<bool> boolArray(std::int64_t count, bool value) {
  // A negative count is raised to 0 before the cast, since -2 as std::size_t would be a huge
  // length.
  return std::vector<bool>(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)), value);
}

std::vector<bool> falseArray(std::int64_t count) {
  return boolArray(count, false);
}

std::vector<bool> trueArray(std::int64_t count) {
  return boolArray(count, true);
}

std::vector<std::int64_t> zeroArray(std::int64_t count) {
  return std::vector<std::int64_t>(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)), 0);
}

std::vector<std::string> stringArray(const std::vector<std::int64_t>& numbers) {
  return prefixedTexts("", numbers);
}

std::vector<std::string> prefixedTexts(std::string_view prefix, const std::vector<std::int64_t>& numbers) {
  std::vector<std::string> texts;
  texts.reserve(numbers.size());
  for (std::int64_t number : numbers)
    texts.push_back(std::string(prefix) + std::to_string(number));
  return texts;
}

} // namespace quorin
