/*
 * Reads the die named in a table header by splitting at the first "d" and parsing the digits after
 * it, with one default where either part cannot be read.
 */
#include "app/universal/roll_tables/roll_table_die.h"

#include "app/universal/roll_tables/signed_whole_number.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr std::int64_t kRollTableDefaultFaces = 20;

} // namespace

std::int64_t rollTableDieFaces(std::string_view die) {
  const std::size_t letter = die.find('d');
  if (letter == std::string_view::npos) return signedWholeNumber(die).value_or(kRollTableDefaultFaces);
  const std::string_view count = die.substr(0, letter);
  // An empty count passes, so "d20" gives 20.
  if (!std::ranges::all_of(count, [](char c) { return c >= '0' && c <= '9'; })) return kRollTableDefaultFaces;
  return signedWholeNumber(die.substr(letter + 1)).value_or(kRollTableDefaultFaces);
}

} // namespace velmora
