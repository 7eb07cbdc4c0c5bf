/*
 * Serves the duration texts from one constant table and converts between a case and its two number
 * forms, the zero-based index and the one-based stored form. Both lookups scan allCases() and
 * compare with index() or saveIndex(), so the offset of one is written in a single place.
 */
#include "framework/rules/dnd_duration.h"

#include <array>

namespace quorin {

namespace {

struct DurationRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view symbol;
};

// Expanded from the same .def as the enum, so rows and cases share one order.
constexpr auto kDurationRows = std::to_array<DurationRow>({
#define DND_DURATION_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_duration.def"
});

} // namespace

const DnDDuration::Index& DnDDuration::caseIndex() {
  static const Index index(kDurationRows);
  return index;
}

std::string DnDDuration::proper() const {
  return displayName();
}

std::string DnDDuration::symbol() const {
  return std::string(caseRow(kDurationRows, *this).symbol);
}

std::int64_t DnDDuration::index() const {
  return static_cast<std::int64_t>(value_);
}

std::optional<std::int64_t> DnDDuration::nullableIndex() const {
  return index();
}

// Adding one keeps 0 free to mean no duration: action has index 0 and is stored as 1.
std::optional<std::int64_t> DnDDuration::saveIndex() const {
  return index() + 1;
}

std::optional<DnDDuration> DnDDuration::actions::getDurationFrom(std::optional<std::int64_t> index) const {
  if (!index) return std::nullopt;
  for (DnDDuration duration : allCases()) {
    if (duration.index() == *index) return duration;
  }
  return std::nullopt;
}

std::optional<DnDDuration>
DnDDuration::actions::getDurationFromSave(std::optional<std::int64_t> saveIndex) const {
  if (!saveIndex) return std::nullopt;
  for (DnDDuration duration : allCases()) {
    if (duration.saveIndex() == *saveIndex) return duration;
  }
  return std::nullopt;
}

} // namespace quorin
