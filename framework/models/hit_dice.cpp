#include "framework/models/hit_dice.h"

#include "framework/support/saturating_math.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/decimal_text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quorin {

namespace {

constexpr std::array<std::int64_t, 5> kFaces{4, 6, 8, 10, 12};

std::optional<std::size_t> slotOfFaces(std::int64_t faces) {
  for (std::size_t slot = 0; slot < kFaces.size(); ++slot) {
    if (kFaces[slot] == faces) return slot;
  }
  return std::nullopt;
}

/// The count and slot of an item written as count, "d" and a hit-die size.
std::optional<std::pair<std::int64_t, std::size_t>> namedHitDie(const std::vector<std::string>& parts) {
  if (parts.size() != 2) return std::nullopt;
  const auto count = platform::foundation::parseInteger(parts[0]);
  const auto faces = platform::foundation::parseInteger(parts[1]);
  if (!count || !faces) return std::nullopt;
  const auto slot = slotOfFaces(*faces);
  if (!slot) return std::nullopt;
  return std::pair{*count, *slot};
}

/// The first of the two parts that is a whole number: "d6" counts six.
std::optional<std::int64_t> positionalCount(const std::vector<std::string>& parts) {
  for (const std::string& part : parts) {
    if (auto count = platform::foundation::parseInteger(part)) return count;
  }
  return std::nullopt;
}

/// The place of the first item's die when items are read by position: five items start at the
/// d4, four at the d6.
std::optional<std::size_t> firstPositionalSlot(std::size_t itemCount) {
  if (itemCount == kFaces.size()) return 0;
  if (itemCount == kFaces.size() - 1) return 1;
  return std::nullopt;
}

} // namespace

std::optional<HitDice> hitDice(std::string_view text) {
  const std::vector<std::string> items = nonBlankComponents(text, " ");
  const auto firstSlot = firstPositionalSlot(items.size());
  std::array<std::int64_t, 5> counts{};
  for (std::size_t index = 0; index < items.size(); ++index) {
    const std::vector<std::string> parts = nonBlankComponents(items[index], "d");
    if (const auto named = namedHitDie(parts)) {
      counts[named->second] = saturatingAdd(counts[named->second], named->first);
      continue;
    }
    if (!firstSlot) continue;
    const auto count = parts.size() == 2 ? positionalCount(parts) : std::nullopt;
    if (!count) return std::nullopt;
    counts[*firstSlot + index] = saturatingAdd(counts[*firstSlot + index], *count);
  }
  HitDice dice;
  for (std::size_t slot = 0; slot < kFaces.size(); ++slot) {
    dice[slot] = std::make_shared<VLDice>(counts[slot], kFaces[slot]);
  }
  return dice;
}

} // namespace quorin
