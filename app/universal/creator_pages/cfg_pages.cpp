/*
 * Maps a selection-group page to its pane and its position. Its rows have no question column, and
 * pane() indexes them by case value, so rows must stay in the order of Case.
 */
#include "app/universal/creator_pages/cfg_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct CFGPagesRow {
  std::string_view rawValue;
  std::string_view fixedProper;
  CreatorPane pane;
};

// Indexed by CFGPages::Case.
constexpr auto kCFGPagesRows = std::to_array<CFGPagesRow>({
#define CFG_PAGES_CASE(name, pane) {#name, "", CreatorPane::pane},
#include "app/universal/creator_pages/cfg_pages.def"
});

} // namespace

// The index is built on the first call and then shared by reference for the rest of the program.
const CFGPages::Index& CFGPages::caseIndex() {
  static const Index index(kCFGPagesRows);
  return index;
}

std::int64_t CFGPages::index() const {
  return pagePosition(*this);
}

CreatorPane CFGPages::pane() const {
  return kCFGPagesRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
