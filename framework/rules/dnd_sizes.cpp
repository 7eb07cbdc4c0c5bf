#include "framework/rules/dnd_sizes.h"

#include "framework/rules/case_table.h"

#include "framework/support/match_rule.h"

#include <array>

namespace quorin {

namespace {

struct SizeRow {
  std::string_view raw;
  std::string_view proper;
};

constexpr std::array<SizeRow, 6> kRows{{
    {"tiny", "Tiny"},
    {"small", "Small"},
    {"medium", "Medium"},
    {"large", "Large"},
    {"huge", "Huge"},
    {"gargantuan", "Gargantuan"},
}};

static_assert(kRows.size() == DnDSizes::gargantuan + 1, "one row per size");

const SizeRow& rowOf(DnDSizes size) {
  return kRows[size.value()];
}

} // namespace

std::string DnDSizes::rawValue() const {
  return std::string(rowOf(*this).raw);
}

std::optional<DnDSizes> DnDSizes::fromRawValue(std::string_view raw) {
  return caseWithRawValue<DnDSizes>(raw);
}

const std::vector<DnDSizes>& DnDSizes::allCases() {
  static const std::vector<DnDSizes> cases = casesInDeclarationOrder<DnDSizes>(kRows.size());
  return cases;
}

std::string DnDSizes::proper() const {
  return std::string(rowOf(*this).proper);
}

std::int64_t DnDSizes::index() const {
  return static_cast<std::int64_t>(value_);
}

std::vector<std::string> DnDSizes::actions::allNames() const {
  std::vector<std::string> names;
  names.reserve(allCases().size());
  for (DnDSizes size : allCases())
    names.push_back(size.proper());
  return names;
}

std::optional<DnDSizes> DnDSizes::actions::getSizeFrom(const std::optional<std::string>& text) const {
  return firstMatch(allCases(), text, MatchRule::loose, [](DnDSizes size) { return size.proper(); });
}

std::optional<DnDSizes> DnDSizes::actions::getSizeFromIndex(std::optional<std::int64_t> index) const {
  if (!index) return std::nullopt;
  for (DnDSizes size : allCases()) {
    if (size.index() == *index) return size;
  }
  return std::nullopt;
}

} // namespace quorin
