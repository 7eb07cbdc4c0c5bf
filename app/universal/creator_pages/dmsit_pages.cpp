/*
 * Answers what a page asks and which pane it shows from a constant table with one row per case.
 * The same table feeds the case index, which is created on first use, and page positions come from
 * a raw value search over `allCases()`.
 */
#include "app/universal/creator_pages/dmsit_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct DmsitPagesRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view question;
  CreatorPane pane;
};

// Indexed by DMSITPages::Case.
constexpr auto kDmsitPagesRows = std::to_array<DmsitPagesRow>({
#define DMSIT_PAGES_CASE(name, title, question, pane) {#name, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/dmsit_pages.def"
});

} // namespace

const DMSITPages::Index& DMSITPages::caseIndex() {
  static const Index index(kDmsitPagesRows);
  return index;
}

std::int64_t DMSITPages::index() const {
  return pagePosition(*this);
}

std::string DMSITPages::title() const {
  return displayName();
}

std::string DMSITPages::question() const {
  // The row only views the text, so the caller gets a string of its own.
  return std::string(kDmsitPagesRows[static_cast<std::size_t>(value())].question);
}

CreatorPane DMSITPages::pane() const {
  return kDmsitPagesRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
