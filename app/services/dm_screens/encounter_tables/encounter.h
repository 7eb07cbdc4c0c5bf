#pragma once

// One row of an encounter list, with the rolls that walk a chain of nested lists.

#include "framework/models/vl_dice.h"
#include "platform/foundation/random_source.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// A row covers the results above the next smaller `index` of its list up to its own `index`;
/// rows need not be in order, and of two rows with one `index` the first listed takes the results.
struct Encounter {
  /// Headline; each "##" is filled by one of `dice`, in order.
  std::string name;
  /// Body text, may be empty; its "##" are filled after those of the name.
  std::string description;
  /// Rolled after this row is chosen; empty when the chain ends here.
  std::vector<Encounter> encounter;
  std::int64_t index = 0;
  std::vector<std::shared_ptr<const quorin::VLDice>> dice;

  /// The headline, then "\r\n" and the description when there is one, with each die's result
  /// replacing the first "##" still left; extra results are dropped, extra "##" stay.
  std::string
  rowText(platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;
};

/// The row of `list` whose range holds `result`: the smallest `indexOf(row)` that is at least
/// `result`, the first of equals; null when every row lies below `result`.
template <typename Row, typename IndexOf>
const Row* rowCovering(const std::vector<Row>& list, std::int64_t result, IndexOf indexOf) {
  const Row* chosen = nullptr;
  for (const Row& row : list) {
    if (indexOf(row) < result) continue;
    if (chosen == nullptr || indexOf(row) < indexOf(*chosen)) chosen = &row;
  }
  return chosen;
}

/// The row whose range holds a roll of a die with as many faces as the largest `index`; none for
/// an empty list or one whose largest `index` is below 1.
std::optional<Encounter>
rollEncounter(const std::vector<Encounter>& list,
              platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard());

/// Rolls down the chain of nested lists from `list`. A row without nested rows gives its own
/// text; a chain gives "\r\n" before each level's text. An empty or unrollable list gives "".
std::string
encounterText(const std::vector<Encounter>& list,
              platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard());

} // namespace velmora
