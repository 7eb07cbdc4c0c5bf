#pragma once

// The overlap of two lists of rules cases, as the conflict checks of the effects need it. Linear in
// both lists, so that long lists from imported files stay quick.

#include <bitset>
#include <cstddef>
#include <optional>
#include <vector>

namespace quorin {

/// The first entry of `theirs`, in its order, that `ours` holds too; none when they share nothing.
/// `Item` is a rules enumeration whose cases fit in one byte.
template <typename Item>
std::optional<Item> firstShared(const std::vector<Item>& theirs, const std::vector<Item>& ours) {
  static_assert(sizeof(typename Item::Case) == 1, "one bit per possible case");
  std::bitset<256> held;
  for (Item item : ours)
    held.set(static_cast<std::size_t>(item.value()));
  for (Item item : theirs) {
    if (held.test(static_cast<std::size_t>(item.value()))) return item;
  }
  return std::nullopt;
}

} // namespace quorin
