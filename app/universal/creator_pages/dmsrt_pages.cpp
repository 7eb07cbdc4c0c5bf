/*
 * Expands the same page list as the header's enum, so table rows and case values stay in step when
 * a page is added or moved. Question and pane are direct row reads; the position is a raw value
 * search over `allCases()`.
 */
#include "app/universal/creator_pages/dmsrt_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct DmsrtPagesRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view question;
  CreatorPane pane;
};

// Indexed by DMSRTPages::Case.
constexpr auto kDmsrtPagesRows = std::to_array<DmsrtPagesRow>({
#define DMSRT_PAGES_CASE(name, title, question, pane) {#name, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/dmsrt_pages.def"
});

} // namespace

const DMSRTPages::Index& DMSRTPages::caseIndex() {
  static const Index index(kDmsrtPagesRows);
  return index;
}

std::int64_t DMSRTPages::index() const {
  // The search returns the first match, and 0 means either the first page or no match.
  return pagePosition(*this);
}

std::string DMSRTPages::title() const {
  return displayName();
}

std::string DMSRTPages::question() const {
  return std::string(kDmsrtPagesRows[static_cast<std::size_t>(value())].question);
}

CreatorPane DMSRTPages::pane() const {
  return kDmsrtPagesRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
