#include "app/universal/creator_pages/dmspl_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct PageRow {
  std::string_view rawValue;
  std::string_view fixedProper;
};

// Indexed by DMSPLPages::Case.
constexpr auto kRows = std::to_array<PageRow>({
#define DMSPL_PAGES_CASE(name, ...) {__VA_ARGS__},
#include "app/universal/creator_pages/dmspl_pages.def"
});

} // namespace

const DMSPLPages::Index& DMSPLPages::caseIndex() {
  static const Index index(kRows);
  return index;
}

std::string DMSPLPages::title() const {
  return displayName();
}

std::int64_t DMSPLPages::pageIndex() const {
  return pagePosition(*this);
}

} // namespace velmora
