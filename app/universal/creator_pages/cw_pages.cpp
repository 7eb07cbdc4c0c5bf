/*
 * Expands the weapon page list into a constant table with one row per case, in the order of the
 * header's enum, so a case's value is also its row number. The question and pane are read straight
 * from that row, while the page position comes from a search of `allCases()` by raw value.
 */
#include "app/universal/creator_pages/cw_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

// Filled by position from the macro, so field order must match its braces.
struct CwPagesPageRow {
  std::string_view rawValue;
  std::string_view question;
  CreatorPane pane;
};

// Indexed by CWPages::Case.
constexpr auto kCwPagesRows = std::to_array<CwPagesPageRow>({
#define CW_PAGES_CASE(name, question, pane) {#name, question, CreatorPane::pane},
#include "app/universal/creator_pages/cw_pages.def"
});

} // namespace

const CWPages::Index& CWPages::caseIndex() {
  static const Index index(kCwPagesRows);
  return index;
}

std::int64_t CWPages::index() const {
  return pagePosition(*this);
}

std::string CWPages::title() const {
  return displayName();
}

std::string CWPages::question() const {
  return std::string(kCwPagesRows[static_cast<std::size_t>(value())].question);
}

CreatorPane CWPages::pane() const {
  return kCwPagesRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
