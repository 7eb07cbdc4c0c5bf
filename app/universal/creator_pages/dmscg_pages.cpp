/*
 * Turns one page list into a constant table that holds each page's raw value, title, question and
 * pane. Question and pane lookups use the case value as the row number, so rows must stay in case
 * order; the page position is instead found by comparing raw values.
 */
#include "app/universal/creator_pages/dmscg_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct DmscgPagesRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view question;
  CreatorPane pane;
};

// Indexed by DMSCGPages::Case.
constexpr auto kDmscgPagesRows = std::to_array<DmscgPagesRow>({
#define DMSCG_PAGES_CASE(name, title, question, pane) {#name, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/dmscg_pages.def"
});

} // namespace

const DMSCGPages::Index& DMSCGPages::caseIndex() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const Index index(kDmscgPagesRows);
  return index;
}

std::int64_t DMSCGPages::index() const {
  return pagePosition(*this);
}

std::string DMSCGPages::title() const {
  return displayName();
}

std::string DMSCGPages::question() const {
  return std::string(kDmscgPagesRows[static_cast<std::size_t>(value())].question);
}

CreatorPane DMSCGPages::pane() const {
  return kDmscgPagesRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
