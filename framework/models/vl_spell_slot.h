#pragma once

// The spell slots of one character level of a spellcasting table: how many slots of each spell
// level 1 to 9. An absent count means the table gives no slots of that level; a count of 0 is shown
// as such but grants nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quorin {

/// A shared, mutable reference object: hold it by `std::shared_ptr`.
class VLSpellSlot {
public:
  using Count = std::optional<std::int64_t>;

  Count one;
  Count two;
  Count three;
  Count four;
  Count five;
  Count six;
  Count seven;
  Count eight;
  Count nine;

  /// Every count absent.
  VLSpellSlot() = default;
  VLSpellSlot(Count one, Count two, Count three, Count four, Count five, Count six, Count seven, Count eight,
              Count nine);
  VLSpellSlot(const VLSpellSlot&) = delete;
  VLSpellSlot& operator=(const VLSpellSlot&) = delete;

  /// The count of spell level `slotLevel` (1 to 9); none for any other spell level.
  Count countAt(std::int64_t slotLevel) const;
  /// The field of spell level `slotLevel` (1 to 9), or null for any other spell level.
  Count* countFieldAt(std::int64_t slotLevel);

  /// Entry k is true when spell level k + 1 has a count other than 0.
  std::array<bool, 9> states() const;
  /// The nine counts in spell-level order, an absent count as 0.
  std::array<std::int64_t, 9> array() const;
  /// "L1 (4), L2 (3), L3 (2)": every present count, 0 included; empty when none is present.
  std::string readable() const;
};

} // namespace quorin
