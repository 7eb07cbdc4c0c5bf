#include "app/universal/creator_pages/ca_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct CaPagesPageRow {
  std::string_view rawValue;
};

constexpr auto kCaPagesRows = std::to_array<CaPagesPageRow>({
#define CA_PAGES_CASE(name) {#name},
#include "app/universal/creator_pages/ca_pages.def"
});

} // namespace

const CAPages::Index& CAPages::caseIndex() {
  static const Index index(kCaPagesRows);
  return index;
}

std::int64_t CAPages::index() const {
  return pagePosition(*this);
}

} // namespace velmora
