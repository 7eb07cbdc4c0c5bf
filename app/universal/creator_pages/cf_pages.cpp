#include "app/universal/creator_pages/cf_pages.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct CfPagesPageRow {
  std::string_view rawValue;
  std::string_view fixedProper;
  std::string_view question;
};

// Indexed by CFPages::Case.
constexpr auto kCfPagesRows = std::to_array<CfPagesPageRow>({
#define CF_PAGES_CASE(name, ...) {__VA_ARGS__},
#include "app/universal/creator_pages/cf_pages.def"
});

} // namespace

const CFPages::Index& CFPages::caseIndex() {
  static const Index index(kCfPagesRows);
  return index;
}

std::string CFPages::title() const {
  return displayName();
}

std::string CFPages::question() const {
  return std::string(kCfPagesRows[value_].question);
}

} // namespace velmora
