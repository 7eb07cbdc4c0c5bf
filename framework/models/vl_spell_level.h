#pragma once

// One character level of a spellcasting table: cantrips known, spells known and spell slots.

#include "framework/models/vl_spell_slot.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quorin {

/// A shared, mutable reference object: hold it by `std::shared_ptr`. A table hands out its own
/// level objects, so changing one changes the table.
class VLSpellLevel {
public:
  /// The character level, 1 to 20.
  std::int64_t level;
  std::optional<std::int64_t> cantrips;
  /// Spells known; only casters that do not prepare their spells use it.
  std::optional<std::int64_t> known;
  /// Null when the level has no slot record at all.
  std::shared_ptr<VLSpellSlot> slots;

  /// No cantrips, no known count and a new slot record with every count absent.
  explicit VLSpellLevel(std::int64_t level);
  VLSpellLevel(std::int64_t level, std::optional<std::int64_t> cantrips, std::optional<std::int64_t> known,
               std::shared_ptr<VLSpellSlot> slots);
  VLSpellLevel(const VLSpellLevel&) = delete;
  VLSpellLevel& operator=(const VLSpellLevel&) = delete;

  /// "Level 3 - " and the content text chosen by the two flags.
  std::string readable(bool isPrepared, bool spaced) const;

  // The content texts join the parts that are present: "Ctrp - 3", "Sp - 4" (not in the prepared
  // forms) and "Slots - L1 (4), L2 (2)". The spaced forms put the slot part on a line of its own.
  // A level with none of them gives "None".

  /// "Ctrp - 3, Sp - 4, Slots - L1 (4), L2 (2)".
  std::string contentReadable() const;
  /// "Ctrp - 3, Sp - 4\r\nSlots - L1 (4), L2 (2)".
  std::string contentReadableSpaced() const;
  /// "Ctrp - 3, Slots - L1 (4), L2 (2)".
  std::string contentReadablePrepared() const;
  /// "Ctrp - 3\r\nSlots - L1 (4), L2 (2)".
  std::string contentReadablePreparedSpaced() const;
};

} // namespace quorin
