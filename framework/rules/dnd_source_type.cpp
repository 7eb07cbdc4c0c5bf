/*
 * Resolves a source type to its texts, badge colour and badge image through one compile-time
 * table. The table expands the same definition file as the enum in the header, so a case value is
 * also its row's position. The accessors fetch their row with `caseRow`; colour and icon are
 * stored as cases and turned into a colour or image on each call. `caseIndex` gives the same table
 * to the base class.
 */
#include "framework/rules/dnd_source_type.h"

#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorin {

namespace {

// The definition file fills these fields by position, so their order must match its arguments.
struct SourceTypeRow {
  std::string_view rawValue;
  std::string_view short_;
  /// The badge colour.
  DuDIvozar::Case color;
  ZiVUzeri::Case icon;
};

// Indexed by DnDSourceType::Case.
constexpr auto kSourceTypeRows = std::to_array<SourceTypeRow>({
#define DND_SOURCE_TYPE_CASE(name, ...) {__VA_ARGS__},
#include "framework/rules/dnd_source_type.def"
});

} // namespace

const DnDSourceType::Index& DnDSourceType::caseIndex() {
  static const Index index(kSourceTypeRows);
  return index;
}

std::string DnDSourceType::proper() const {
  return displayName();
}

std::string DnDSourceType::short_() const {
  return std::string(caseRow(kSourceTypeRows, *this).short_);
}

platform::graphics::Color DnDSourceType::color() const {
  return DuDIvozar(caseRow(kSourceTypeRows, *this).color).color();
}

platform::graphics::Image DnDSourceType::icon() const {
  return ZiVUzeri(caseRow(kSourceTypeRows, *this).icon).icon();
}

void DnDSourceType::decodeIconsAhead() {
  std::vector<ZiVUzeri> icons;
  for (const DnDSourceType source : allCases())
    icons.emplace_back(caseRow(kSourceTypeRows, source).icon);
  ZiVUzeri::decodeAhead(icons);
}

std::vector<std::string> DnDSourceType::actions::names() const {
  std::vector<DnDSourceType> sorted = allCases();
  // Sorts a copy, so the shared list keeps its declaration order.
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
  // Folded once before the loop. "unearthedarcana" then meets the raw value and "UNEARTHED ARCANA"
  // the display name.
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
