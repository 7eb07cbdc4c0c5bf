/*
 * Maps spell levels 1 to 9 onto nine separate fields through one table of member pointers. The
 * single lookups check the level before they index that table, while the summaries walk it from
 * front to back and so give their results in spell-level order. The summaries treat counts
 * differently: `states` wants a present non-zero count, `array` turns an absent one into 0, and
 * `readable` drops only absent ones.
 */
#include "framework/models/vl_spell_slot.h"

#include "framework/support/text_helpers.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace quorin {

namespace {

using CountField = VLSpellSlot::Count VLSpellSlot::*;

// Indexed by spell level - 1.
constexpr std::array<CountField, 9> kCountFields{
    &VLSpellSlot::one, &VLSpellSlot::two,   &VLSpellSlot::three, &VLSpellSlot::four, &VLSpellSlot::five,
    &VLSpellSlot::six, &VLSpellSlot::seven, &VLSpellSlot::eight, &VLSpellSlot::nine,
};

bool isSpellLevel(std::int64_t slotLevel) {
  return slotLevel >= 1 && slotLevel <= static_cast<std::int64_t>(kCountFields.size());
}

} // namespace

VLSpellSlot::VLSpellSlot(Count one, Count two, Count three, Count four, Count five, Count six, Count seven,
                         Count eight, Count nine)
    : one(one), two(two), three(three), four(four), five(five), six(six), seven(seven), eight(eight),
      nine(nine) {}

VLSpellSlot::Count VLSpellSlot::countAt(std::int64_t slotLevel) const {
  if (!isSpellLevel(slotLevel)) return std::nullopt;
  return this->*kCountFields[static_cast<std::size_t>(slotLevel - 1)];
}

VLSpellSlot::Count* VLSpellSlot::countFieldAt(std::int64_t slotLevel) {
  if (!isSpellLevel(slotLevel)) return nullptr;
  // Points into this object, so a write through the result changes the record, and the pointer is
  // valid only while the record lives.
  return &(this->*kCountFields[static_cast<std::size_t>(slotLevel - 1)]);
}

std::array<bool, 9> VLSpellSlot::states() const {
  std::array<bool, 9> present{};
  for (std::size_t position = 0; position < kCountFields.size(); ++position) {
    const Count& count = this->*kCountFields[position];
    // Tests for non-zero, not for positive: a count of -1 also gives true.
    present[position] = count.has_value() && *count != 0;
  }
  return present;
}

std::array<std::int64_t, 9> VLSpellSlot::array() const {
  std::array<std::int64_t, 9> counts{};
  for (std::size_t position = 0; position < kCountFields.size(); ++position)
    counts[position] = (this->*kCountFields[position]).value_or(0);
  return counts;
}

std::string VLSpellSlot::readable() const {
  std::vector<std::string> pieces;
  for (std::size_t position = 0; position < kCountFields.size(); ++position) {
    const Count& count = this->*kCountFields[position];
    // Only absent counts are skipped; a 0 in `one` still gives "L1 (0)".
    if (!count) continue;
    pieces.push_back("L" + std::to_string(position + 1) + " (" + std::to_string(*count) + ")");
  }
  return joinedText(pieces, ", ");
}

} // namespace quorin
