#include "app/universal/creator_pages/ca_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct PageRow {
  std::string_view rawValue;
};

constexpr auto kRows = std::to_array<PageRow>({
#define CA_PAGES_CASE(name) {#name},
#include "app/universal/creator_pages/ca_pages.def"
});

} // namespace

const CAPages::Index& CAPages::caseIndex() {
  static const Index index(kRows);
  return index;
}

std::int64_t CAPages::index() const {
  return pagePosition(*this);
}

} // namespace velmora
