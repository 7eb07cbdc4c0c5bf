/*
 * Lists the table creator's pages by raw value alone and finds a page's position by searching
 * `allCases()`.
 */
#include "app/universal/creator_pages/t_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct TPagesPageRow {
  std::string_view rawValue;
};

// Shares its page list with the header's enum, so both keep one order.
constexpr auto kTPagesRows = std::to_array<TPagesPageRow>({
#define T_PAGES_CASE(name) {#name},
#include "app/universal/creator_pages/t_pages.def"
});

} // namespace

const TPages::Index& TPages::caseIndex() {
  static const Index index(kTPagesRows);
  return index;
}

std::int64_t TPages::index() const {
  return pagePosition(*this);
}

} // namespace velmora
