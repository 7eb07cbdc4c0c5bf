/*
 * Turns one level of a spellcasting table into text. `partsOf` builds up to three optional parts,
 * `joinedParts` links those that exist, and `orNone` covers the case where none does. The four
 * content methods differ only in whether they use the known count and in the separator before the
 * slots.
 */
#include "framework/models/vl_spell_level.h"

#include "framework/support/text_helpers.h"

#include <string_view>
#include <utility>

namespace quorin {

namespace {

using LevelPart = std::optional<std::string>;

// Absence is decided by the optional, not the number, so a count of 0 still gives "Ctrp - 0".
LevelPart numberPart(std::string_view prefix, const std::optional<std::int64_t>& count) {
  if (!count) return std::nullopt;
  return std::string(prefix) + std::to_string(*count);
}

/// The present parts joined by `separator`; absent parts leave no separator behind.
LevelPart joinedParts(const LevelPart& first, const LevelPart& second, std::string_view separator) {
  if (!first) return second;
  if (!second) return first;
  return *first + std::string(separator) + *second;
}

struct LevelParts {
  LevelPart cantrip;
  LevelPart known;
  LevelPart slot;
};

LevelParts partsOf(const VLSpellLevel& level) {
  LevelPart slot;
  if (level.slots) {
    const std::string slotText = level.slots->readable();
    // A slot record with every count absent has an empty text. It must stay an absent part,
    // otherwise an empty level would read "Slots - " instead of "None".
    if (!slotText.empty()) slot = "Slots - " + slotText;
  }
  return {numberPart("Ctrp - ", level.cantrips), numberPart("Sp - ", level.known), slot};
}

std::string orNone(const LevelPart& content) {
  return nonBlank(content.value_or(""), "None");
}

} // namespace

// Each level gets a slot record of its own, so filling in one level leaves the others alone.
VLSpellLevel::VLSpellLevel(std::int64_t level) : level(level), slots(std::make_shared<VLSpellSlot>()) {}

VLSpellLevel::VLSpellLevel(std::int64_t level, std::optional<std::int64_t> cantrips,
                           std::optional<std::int64_t> known, std::shared_ptr<VLSpellSlot> slots)
    : level(level), cantrips(cantrips), known(known), slots(std::move(slots)) {}

std::string VLSpellLevel::readable(bool isPrepared, bool spaced) const {
  std::string content;
  if (isPrepared) {
    content = spaced ? contentReadablePreparedSpaced() : contentReadablePrepared();
  } else {
    content = spaced ? contentReadableSpaced() : contentReadable();
  }
  return "Level " + std::to_string(level) + " - " + content;
}

std::string VLSpellLevel::contentReadable() const {
  const LevelParts parts = partsOf(*this);
  // Joining in two steps keeps the separators right: with no cantrips, "Sp - 2" passes through the
  // inner join unchanged and only the outer one adds a comma.
  return orNone(joinedParts(joinedParts(parts.cantrip, parts.known, ", "), parts.slot, ", "));
}

std::string VLSpellLevel::contentReadableSpaced() const {
  const LevelParts parts = partsOf(*this);
  return orNone(joinedParts(joinedParts(parts.cantrip, parts.known, ", "), parts.slot, "\r\n"));
}

std::string VLSpellLevel::contentReadablePrepared() const {
  const LevelParts parts = partsOf(*this);
  // The known count is left out, so a level that has nothing else gives "None" here.
  return orNone(joinedParts(parts.cantrip, parts.slot, ", "));
}

std::string VLSpellLevel::contentReadablePreparedSpaced() const {
  const LevelParts parts = partsOf(*this);
  return orNone(joinedParts(parts.cantrip, parts.slot, "\r\n"));
}

} // namespace quorin
