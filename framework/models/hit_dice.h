#pragma once

// Hit dice written as text, as home-made classes and monsters store them: counts of d4, d6, d8,
// d10 and d12 separated by blanks ("1d4 2d6 3d8 4d10 5d12", or four items without the d4).

#include "framework/models/vl_dice.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace quorin {

/// One count for each hit-die size, in the order d4, d6, d8, d10, d12; no base.
using HitDice = std::array<std::shared_ptr<VLDice>, 5>;

/// The hit dice that `text` holds. An item names its die ("3d8" counts three d8 wherever it
/// stands; items of the same size add up). Four or five items are read by position as well: an
/// item whose die is not a hit-die size ("d6", "2d7") counts towards the die of its place, and
/// an item that is not two parts around a "d", or has no whole number in either, makes the text
/// unreadable (none). With another number of items, only items that name a hit die count.
std::optional<HitDice> hitDice(std::string_view text);

} // namespace quorin
