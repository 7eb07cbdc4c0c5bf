/*
 * Serves creature sizes from a row table expanded from the .def list and finds them by display
 * name or by numeric index, where the index is simply the enum value.
 */
#include "framework/rules/dnd_sizes.h"

#include "framework/support/match_rule.h"

#include <array>

namespace quorin {

namespace {

struct SizeRow {
  std::string_view rawValue;
  std::string_view displayName;
};

constexpr auto kSizeRows = std::to_array<SizeRow>({
#define DND_SIZES_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_sizes.def"
});

} // namespace

const DnDSizes::Index& DnDSizes::caseIndex() {
  static const Index index(kSizeRows);
  return index;
}

std::string DnDSizes::proper() const {
  return displayName();
}

std::int64_t DnDSizes::index() const {
  return static_cast<std::int64_t>(value_);
}

std::vector<std::string> DnDSizes::actions::allNames() const {
  return allDisplayNames();
}

std::optional<DnDSizes> DnDSizes::actions::getSizeFrom(const std::optional<std::string>& text) const {
  return firstMatch(allCases(), text, MatchRule::loose, [](DnDSizes size) { return size.proper(); });
}

std::optional<DnDSizes> DnDSizes::actions::getSizeFromIndex(std::optional<std::int64_t> index) const {
  if (!index) return std::nullopt;
  // Comparing instead of casting makes any unknown number match nothing. A cast to the 8-bit enum
  // would wrap 256 to 0 and return tiny.
  for (DnDSizes size : allCases()) {
    if (size.index() == *index) return size;
  }
  return std::nullopt;
}

} // namespace quorin
