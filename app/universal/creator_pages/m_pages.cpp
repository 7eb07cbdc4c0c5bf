/*
 * Describes the monster creator's pages in a table in case order and derives a second, sorted list
 * for the form. Text and pane lookups use the case value, but `index()` counts in the sorted list,
 * so the two numbers must not be mixed.
 */
#include "app/universal/creator_pages/m_pages.h"

#include "framework/support/text_lists.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velmora {

namespace {

struct MPagesRow {
  std::string_view rawValue;
  // Sort key for `pages()`, not the page's index; gaps between keys do no harm.
  std::int64_t position;
  std::string_view fixedTitle;
  std::string_view question;
  CreatorPane pane;
};

// Indexed by MPages::Case.
constexpr auto kMPagesRows = std::to_array<MPagesRow>({
#define M_PAGES_CASE(name, position, title, question, pane)                                                  \
  {#name, position, title, question, CreatorPane::pane},
#include "app/universal/creator_pages/m_pages.def"
});

} // namespace

const MPages::Index& MPages::caseIndex() {
  // An empty fixed title means the raw value is split into words.
  static const Index index(kMPagesRows, [](const MPagesRow& row) {
    return row.fixedTitle.empty() ? quorin::camelCaseToWords(std::string(row.rawValue))
                                  : std::string(row.fixedTitle);
  });
  return index;
}

const std::vector<MPages>& MPages::pages() {
  static const std::vector<MPages> ordered = [] {
    std::vector<MPages> list = allCases();
    // Sorts a local list, leaving `allCases()` in declaration order. The sort is not stable, so
    // pages with equal positions would have no guaranteed order.
    std::ranges::sort(list, {}, [](MPages page) { return kMPagesRows[page.value()].position; });
    return list;
  }();
  return ordered;
}

std::int64_t MPages::index() const {
  const auto& list = pages();
  for (std::size_t position = 0; position < list.size(); ++position)
    if (list[position].rawValue() == rawValue()) return static_cast<std::int64_t>(position);
  return 0;
}

std::string MPages::title() const {
  return displayName();
}

std::string MPages::question() const {
  return std::string(kMPagesRows[static_cast<std::size_t>(value_)].question);
}

CreatorPane MPages::pane() const {
  return kMPagesRows[static_cast<std::size_t>(value())].pane;
}

} // namespace velmora
