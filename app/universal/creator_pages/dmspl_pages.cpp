/*
 * Maps each page to its raw value, title and pane through a constant table in case order. Here the
 * page list spells out the raw value instead of having the macro derive it from the case name.
 */
#include "app/universal/creator_pages/dmspl_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct DmsplPagesPageRow {
  std::string_view rawValue;
  // The title from the page list; the page `fileSelection`, for example, is titled "PDF".
  std::string_view fixedProper;
  CreatorPane pane;
};

// Indexed by DMSPLPages::Case.
constexpr auto kDmsplPagesRows = std::to_array<DmsplPagesPageRow>({
#define DMSPL_PAGES_CASE(name, rawValue, title, pane) {rawValue, title, CreatorPane::pane},
#include "app/universal/creator_pages/dmspl_pages.def"
});

} // namespace

const DMSPLPages::Index& DMSPLPages::caseIndex() {
  static const Index index(kDmsplPagesRows);
  return index;
}

std::string DMSPLPages::title() const {
  return displayName();
}

std::int64_t DMSPLPages::pageIndex() const {
  return pagePosition(*this);
}

CreatorPane DMSPLPages::pane() const {
  return kDmsplPagesRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
