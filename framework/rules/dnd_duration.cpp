#include "framework/rules/dnd_duration.h"

#include "framework/rules/case_table.h"

#include <array>

namespace quorin {

namespace {

struct DurationRow {
  std::string_view raw;
  std::string_view proper;
  std::string_view symbol;
};

constexpr std::array<DurationRow, 4> kRows{{
    {"action", "Action", "\u24D0"},
    {"bonusAction", "Bonus Action", "\u24D1"},
    {"reaction", "Reaction", "\u24E1"},
    {"movement", "Movement", "\u24DC"},
}};

static_assert(kRows.size() == DnDDuration::movement + 1, "one row per duration");

const DurationRow& rowOf(DnDDuration duration) {
  return kRows[duration.value()];
}

} // namespace

std::string DnDDuration::rawValue() const {
  return std::string(rowOf(*this).raw);
}

std::optional<DnDDuration> DnDDuration::fromRawValue(std::string_view raw) {
  return caseWithRawValue<DnDDuration>(raw);
}

const std::vector<DnDDuration>& DnDDuration::allCases() {
  static const std::vector<DnDDuration> cases = casesInDeclarationOrder<DnDDuration>(kRows.size());
  return cases;
}

std::string DnDDuration::proper() const {
  return std::string(rowOf(*this).proper);
}

std::string DnDDuration::symbol() const {
  return std::string(rowOf(*this).symbol);
}

std::int64_t DnDDuration::index() const {
  return static_cast<std::int64_t>(value_);
}

std::optional<std::int64_t> DnDDuration::nullableIndex() const {
  return index();
}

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
