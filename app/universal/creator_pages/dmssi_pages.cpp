/*
 * Stores the title, question and pane of each page in one constant table, which also supplies the
 * case index. Reading a page's question or pane is an array access by case value, whereas its
 * position is looked up by raw value in `allCases()`.
 */
#include "app/universal/creator_pages/dmssi_pages.h"

#include "app/universal/creator_pages/page_position.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

struct DmssiPagesRow {
  std::string_view rawValue;
  std::string_view displayName;
  std::string_view question;
  CreatorPane pane;
};

// Indexed by DMSSIPages::Case.
constexpr auto kDmssiPagesRows = std::to_array<DmssiPagesRow>({
#define DMSSI_PAGES_CASE(name, title, question, pane) {#name, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/dmssi_pages.def"
});

} // namespace

const DMSSIPages::Index& DMSSIPages::caseIndex() {
  static const Index index(kDmssiPagesRows);
  return index;
}

std::int64_t DMSSIPages::index() const {
  return pagePosition(*this);
}

std::string DMSSIPages::title() const {
  return displayName();
}

std::string DMSSIPages::question() const {
  return std::string(kDmssiPagesRows[static_cast<std::size_t>(value())].question);
}

CreatorPane DMSSIPages::pane() const {
  // The array access is unchecked, so the value must be one of the declared cases.
  return kDmssiPagesRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
