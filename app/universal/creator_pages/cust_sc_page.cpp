#include "app/universal/creator_pages/cust_sc_page.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct ScPagePageRow {
  std::string_view rawValue;
};

constexpr auto kScPageRows = std::to_array<ScPagePageRow>({
#define CUST_SC_PAGE_CASE(name) {#name},
#include "app/universal/creator_pages/cust_sc_page.def"
});

} // namespace

const CustSCPage::Index& CustSCPage::caseIndex() {
  static const Index index(kScPageRows);
  return index;
}

std::int64_t CustSCPage::index() const {
  return pagePosition(*this);
}

} // namespace velmora
