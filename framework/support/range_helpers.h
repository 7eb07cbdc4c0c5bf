#pragma once

// Lists of numbers, number texts and flags for pickers, steppers and toggle lists. Decimal texts
// are plain base 10 with a leading "-" for negatives. A zero step, where one is used, gives the
// empty list rather than looping.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// The decimal texts of `intRange`'s ascending forms: start through end when `inclusive` (the
/// step ignored); otherwise start, start + by, … (`to / by` values, so end 3000, by 5, from 0
/// gives 0 … 2995). Empty when `from` lies above `to`; just `from` when they are equal.
std::vector<std::string> stringRange(std::int64_t to, std::int64_t by, bool inclusive, std::int64_t from);
/// Start to end. Ascending: every integer when `inclusive`, otherwise start + by × i up to end.
/// Descending: every integer when `inclusive`, otherwise start, then end + by × i downward from
/// below start to end; descending lists are logged ("range : [3, 2, 1]", "range by : […]").
std::vector<std::int64_t> intRange(std::int64_t to, std::int64_t by, bool inclusive, std::int64_t from);
/// The signed texts (`signedText`) of every integer from `from` through `through`.
std::vector<std::string> signedTextRange(std::int64_t through, std::int64_t from);

std::vector<bool> boolArray(std::int64_t count, bool value);
std::vector<bool> falseArray(std::int64_t count);
std::vector<bool> trueArray(std::int64_t count);
/// `count` zeros; none for a count of 0 or below.
std::vector<std::int64_t> zeroArray(std::int64_t count);
std::vector<std::string> stringArray(const std::vector<std::int64_t>& numbers);
/// `prefix` followed by each number's decimal text.
std::vector<std::string> prefixedTexts(std::string_view prefix, const std::vector<std::int64_t>& numbers);

} // namespace quorin
