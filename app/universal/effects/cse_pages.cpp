/*
 * Turns the page list of the .def file into a constant table of texts and answers questions about
 * a page from it. The header expands the same .def into the enum, so a page's numeric value is its
 * row number and both follow one order.
 */
#include "app/universal/effects/cse_pages.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velmora {

namespace {

struct CsePagesPageRow {
  std::string_view rawValue;
  std::string_view fixedProper;
  std::string_view question;
};

// Indexed by CSEPages::Case.
constexpr auto kCsePagesRows = std::to_array<CsePagesPageRow>({
#define CSE_PAGES_CASE(name, ...) {__VA_ARGS__},
#include "app/universal/effects/cse_pages.def"
});

const CsePagesPageRow& csePagesRowOf(CSEPages page) {
  return kCsePagesRows[static_cast<std::size_t>(page.value())];
}

} // namespace

const CSEPages::Index& CSEPages::caseIndex() {
  // Built on the first call and kept until the program ends; a local static is initialised once
  // even when several threads arrive together.
  static const Index index(kCsePagesRows);
  return index;
}

std::string CSEPages::title() const {
  return displayName();
}

std::string CSEPages::question() const {
  const std::string_view question = csePagesRowOf(*this).question;
  return question.empty() ? "How does everything look?" : std::string(question);
}

std::optional<std::size_t> CSEPages::firstIndex(const std::vector<CSEPages>& pages, CSEPages page) {
  const auto found = std::find_if(pages.begin(), pages.end(),
                                  [&page](CSEPages entry) { return entry.rawValue() == page.rawValue(); });
  // Tested before the subtraction, so the end iterator never becomes a position.
  if (found == pages.end()) return std::nullopt;
  return static_cast<std::size_t>(found - pages.begin());
}

} // namespace velmora
