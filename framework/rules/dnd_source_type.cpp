#include "framework/rules/dnd_source_type.h"

#include "framework/rules/case_table.h"

#include "framework/models/text_helpers.h"
#include "framework/rules/match_rule.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorin {

namespace {

struct SourceTypeRow {
  std::string_view rawValue;
  std::string_view short_;
};

// Indexed by DnDSourceType::Case.
constexpr std::array<SourceTypeRow, 4> kRows{{
    {"canon", "D&D"},
    {"unearthedArcana", "UA"},
    {"homebrew", "HB"},
    {"quorin", "QRN"},
}};

const SourceTypeRow& rowOf(DnDSourceType type) {
  return kRows[static_cast<std::size_t>(type.value())];
}

} // namespace

std::string DnDSourceType::rawValue() const {
  return std::string(rowOf(*this).rawValue);
}

std::optional<DnDSourceType> DnDSourceType::fromRawValue(std::string_view raw) {
  return caseWithRawValue<DnDSourceType>(raw);
}

const std::vector<DnDSourceType>& DnDSourceType::allCases() {
  static const std::vector<DnDSourceType> cases{canon, unearthedArcana, homebrew, quorin};
  return cases;
}

std::string DnDSourceType::proper() const {
  return readableFromKey(rowOf(*this).rawValue);
}

std::string DnDSourceType::short_() const {
  return std::string(rowOf(*this).short_);
}

std::vector<std::string> DnDSourceType::actions::names() const {
  std::vector<DnDSourceType> sorted = allCases();
  std::stable_sort(sorted.begin(), sorted.end(), [](DnDSourceType lhs, DnDSourceType rhs) {
    return platform::foundation::nfcCompare(lhs.rawValue(), rhs.rawValue()) < 0;
  });
  std::vector<std::string> names;
  names.reserve(sorted.size());
  for (DnDSourceType type : sorted)
    names.push_back(type.proper());
  return names;
}

std::optional<DnDSourceType>
DnDSourceType::actions::getSourceTypeFrom(const std::optional<std::string>& string) const {
  if (!string) return std::nullopt;
  const std::string text = preparedForMatch(*string, MatchRule::caseInsensitive);
  for (DnDSourceType type : allCases()) {
    if (preparedForMatch(type.rawValue(), MatchRule::caseInsensitive) == text ||
        preparedForMatch(type.proper(), MatchRule::caseInsensitive) == text) {
      return type;
    }
  }
  return std::nullopt;
}

const std::vector<DnDSourceType>& DnDSourceType::constants::all() {
  return allCases();
}

} // namespace quorin
